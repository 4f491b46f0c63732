/*
 * Serves the interfaces of a part container by finding, on each call, the container behind the
 * extended object and, where needed, its part. The creation calls clear their output first, check
 * their arguments and the container, and then make the feature. Working supports are asked of the
 * part, which implements the same interface, and the alternate context is read from the
 * container's state extension.
 */
#include "KVOMfPrtContExt.h"

#include <algorithm>
#include <string>

#include "KVODocument.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOMfPlaneGeometry.h"
#include "KVOMfPrtContStateExt.h"
#include "KVOQueryByName.h"
#include "KVOSpecContainer.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPrtContExt, CodeExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_BOA(KVOIPrtContainer, KVOMfPrtContExt)
KVO_BOA(KVOIMfInternalImportFactory, KVOMfPrtContExt)
KVO_BOA(KVOIMechanicalRootFactory, KVOMfPrtContExt)
KVO_BOA(KVOIMf3DAxisSystemManager, KVOMfPrtContExt)
KVO_BOA(KVOIHYXPrivateFactory, KVOMfPrtContExt)
KVO_BOA(KVOIHYXWorkingSupportFactory, KVOMfPrtContExt)
KVO_BOA(KVOIHYXMaskFactory, KVOMfPrtContExt)

namespace {
// The name given, or else the kind's name numbered after the highest "<kind>.<n>" of the container.
std::string NameOf(const char* name, KVOSpecContainer* container, const std::string& kind) {
  // A given name is taken as it is, without a look for duplicates. With no name the container is
  // read, so callers must have made sure that it is there.
  if (name && *name) return name;
  const std::string prefix = kind + ".";
  unsigned long highest = 0;
  for (KVOSpecFeature* f : container->AllFeatures()) {
    const std::string alias = f->GetAlias().str();
    // Only the prefix followed by one to nine digits counts: "Body.12" does, while "Body.",
    // "Body.2a" and "Body.1234567890" do not. The limit of nine digits keeps std::stoul within the
    // range of unsigned long, and the digit test keeps it from throwing on other text.
    if (alias.size() <= prefix.size() || alias.compare(0, prefix.size(), prefix) != 0 ||
        alias.size() - prefix.size() > 9 ||
        alias.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
      continue;
    highest = std::max(highest, std::stoul(alias.substr(prefix.size())));
  }
  // Gaps are not filled: "Body.1" and "Body.7" lead to "Body.8", and a container without numbered
  // bodies starts at "Body.1".
  return prefix + std::to_string(highest + 1);
}
}  // namespace

KVOSpecContainer* KVOMfPrtContExt::Container() const {
  // Null when the extended object is not a KVOSpecContainer, so callers have to allow for that.
  return dynamic_cast<KVOSpecContainer*>(ExtendedObject());
}

KVOISpecObject_var KVOMfPrtContExt::GetPart() {
  KVOSpecContainer* container = Container();
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(container)));
}

KVOBaseUnknown_var KVOMfPrtContExt::GetGeometricContainer() {
  KVOSpecContainer* container = Container();
  KVODocument* doc = container ? container->GetDocument() : nullptr;
  // A container without a document has no geometric container to give, and the answer is null.
  return doc ? KVOBaseUnknown_var(doc->FindContainer("BraskGeom")) : KVOBaseUnknown_var();
}

KVOBaseUnknown_var KVOMfPrtContExt::GetAlternateContext() {
  KVOMfPrtContStateExt* state = KVOMfPrtContStateExt::Of(ExtendedObject());
  return state ? state->GetAlternateContext() : KVOBaseUnknown_var();
}

// The path is walked from its last element down to 1, the number of its first. The product stays
// null on failure: E_INVALIDARG for a null path, E_FAIL when no element is a product.
HRESULT KVOMfPrtContExt::GetProductOfPath(KVOPathElement* path, KVOBaseUnknown_var& product) {
  product = NULL_var;
  if (!path) return E_INVALIDARG;
  // Products lie above the parts they hold, so the one nearest the leaf is the instance picked in.
  for (int i = path->GetSize(); i >= 1; --i)
    if (KVOBaseUnknown* element = path->GetElement(i); KVOAnswersInterface(element, "KVOIProduct")) {
      product = element;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVOMfPrtContExt::CreatePart(KVOISpecObject_var& part, const char* name, int flag) {
  part = NULL_var;
  // 1 is the only flag accepted.
  if (flag != 1) return E_INVALIDARG;
  KVOSpecContainer* container = Container();
  // A container that already has a part gets no second one from this call.
  if (!container || KVOMfModel::PartOfContainer(container)) return E_FAIL;
  KVOSpecFeature* made = KVOMfModel::CreatePart(container, NameOf(name, container, "Part").c_str());
  part = static_cast<KVOISpecObject*>(made);
  return made ? S_OK : E_FAIL;
}

HRESULT KVOMfPrtContExt::CreatePartBody(KVOISpecObject_var& body, const char* name, int position) {
  body = NULL_var;
  KVOSpecContainer* container = Container();
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(container);
  // The new body goes directly under the part, so the part must exist first.
  if (!part) return E_FAIL;
  KVOSpecFeature* made = KVOMfModel::CreateFeature(
      part, "MechanicalTool", NameOf(name, container, "Body").c_str(), nullptr, position);
  body = static_cast<KVOISpecObject*>(made);
  return made ? S_OK : E_FAIL;
}

HRESULT KVOMfPrtContExt::CreateGeometricalSet(KVOISpecObject_var& set, KVOISpecObject* father,
                                              const char* name, int kind) {
  set = NULL_var;
  // Kind 0 makes an ordered set and kind 3 one that is not ordered; other values are refused.
  if (kind != 0 && kind != 3) return E_INVALIDARG;
  KVOSpecContainer* container = Container();
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(container);
  // A null father means the part itself. A given father must be a container-like feature of this
  // same container, and the part must exist even then.
  KVOSpecFeature* under = father ? KVOSpecFeature::From(father) : part;
  if (!part || !KVOMfModel::IsContainerLike(under) || under->GetContainer() != container) return E_FAIL;
  const bool ordered = kind == 0;
  const std::string named = ordered ? NameOf(name, container, "Ordered Geometrical Set")
                                    : NameOf(name, container, "Geometrical Set");
  KVOSpecFeature* made = KVOMfModel::CreateFeature(under, "HYXTool", named.c_str());
  if (!made) return E_FAIL;
  // Both kinds are made as the same type, "HYXTool", so this attribute is what tells them apart
  // and is written for either.
  made->SetIntegerAttr("Ordered", ordered ? 1 : 0);
  set = static_cast<KVOISpecObject*>(made);
  return S_OK;
}

HRESULT KVOMfPrtContExt::GetCurrentAxisSystem(KVOISpecObject_var& axisSystem) {
  axisSystem = NULL_var;
  KVOSpecContainer* container = Container();
  if (!container) return E_FAIL;
  for (KVOSpecFeature* f : container->FeaturesInModelOrder())
    if (f->IsSubTypeOf("AxisSystem"_kind) && f->GetIntegerAttr("Current")) {
      axisSystem = static_cast<KVOISpecObject*>(f);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVOMfPrtContExt::GetAxisSystems(KVOListValKVOBaseUnknown_var& axisSystems) {
  KVOSpecContainer* container = Container();
  if (!container) return E_FAIL;
  // The axis systems are added to what the caller's list already holds, and finding none is still
  // a success.
  for (KVOSpecFeature* f : container->FeaturesInModelOrder())
    if (f->IsSubTypeOf("AxisSystem"_kind))
      axisSystems.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return S_OK;
}

HRESULT KVOMfPrtContExt::CreatePlane(const KVOMathPlane& geometry, const char* name,
                                     KVOISpecObject_var& plane) {
  plane = NULL_var;
  KVOSpecContainer* container = Container();
  if (!container) return E_FAIL;
  // Planes get no numbered name, so an empty one is refused. Testing the geometry before creation
  // means that a bad one leaves no half-made plane in the container.
  if (!name || !*name || !KVOMfPlaneGeometry::Spans(geometry)) return E_INVALIDARG;
  KVOSpecFeature* made = container->CreateFeature("GSMPlane", name);
  if (!made) return E_FAIL;
  // The result needs no test, since the feature is not null and the geometry has already passed
  // Spans.
  KVOMfPlaneGeometry::Set(made, geometry);
  plane = static_cast<KVOISpecObject*>(made);
  return S_OK;
}

namespace {
// Goes from the part to its own working support interface; the callers test the handle and fail
// when it is null.
KVOIHYXWorkingSupportFactory_var PartSupports(const KVOISpecObject_var& part) {
  return KVOIHYXWorkingSupportFactory_var(part.get());
}
}  // namespace

HRESULT KVOMfPrtContExt::GetWorkingSupportSet(KVOISpecObject_var& set) {
  set = NULL_var;
  // The part is asked, not the container, because the container's answer to this interface is this
  // very method.
  KVOIHYXWorkingSupportFactory_var supports = PartSupports(GetPart());
  return supports ? supports->GetWorkingSupportSet(set) : E_FAIL;
}

HRESULT KVOMfPrtContExt::ListWorkingSupports(KVOListValKVOBaseUnknown_var& supports) {
  KVOIHYXWorkingSupportFactory_var factory = PartSupports(GetPart());
  return factory ? factory->ListWorkingSupports(supports) : E_FAIL;
}

HRESULT KVOMfPrtContExt::GetMaskSet(KVOISpecObject_var& set) {
  set = NULL_var;
  // The masks are looked up here because the part's extension does not offer them; the first
  // matching direct child of the part is the set.
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(Container());
  if (!part) return E_FAIL;
  for (KVOSpecFeature* child : part->GetChildren())
    if (child->IsAKindOf("HYXMaskSet"_kind)) {
      set = KVOISpecObject_var(static_cast<KVOISpecObject*>(child));
      return S_OK;
    }
  return E_FAIL;
}
