/*
 * Makes features of one late type and gives each new one its declared attributes. FindStartUp
 * checks its arguments and builds a startup holding the type name and the attribute rows that
 * match it; Instanciate later uses both on a container, which it checks again because it may be
 * another one.
 */
#include "KVOSpecStartUp.h"

#include <cstring>

#include "KVOFeatureCatalog.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVOSpecStartUp, Implementation, KVOBaseUnknown)

namespace {
struct StartUpAttributes {
  const char* type;
  KVOSpecStartUp::AttributeDecl attribute;
};
// What the instances of some startups start with.
const StartUpAttributes kAttributes[] = {
    {"IIDFeature", {"IIDValue", tk_list, tk_integer}},
};

// A container that has no document is refused like a foreign object, so both callers handle one
// null case.
KVOSpecContainer* FeatureContainer(KVOBaseUnknown* object) {
  auto* container = dynamic_cast<KVOSpecContainer*>(object ? object->GetImpl(1) : nullptr);
  return container && container->GetDocument() ? container : nullptr;
}
}  // namespace

KVOISpecObject_var KVOSpecStartUp::Instanciate(const char* name, KVOBaseUnknown* container) {
  KVOSpecContainer* c = FeatureContainer(container);
  if (!c) return NULL_var;
  KVOSpecFeature* f = c->CreateFeature(_type.c_str(), name);
  if (!f) return NULL_var;
  for (const AttributeDecl& a : _attributes) f->DeclareAttribute(a.name, a.kind, a.elementKind);
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(f));
}

KVOClassHandle<KVOSpecStartUp> FindStartUp(KVOBaseUnknown* container, const IID& iid, const char* startUpType,
                                           const char*) {
  if (!FeatureContainer(container) || !startUpType || !KVOISpecObject::IsOrDerives(iid) ||
      !KVOFeatureCatalog::IsKnown(startUpType))
    return KVOClassHandle<KVOSpecStartUp>();
  // A known type without a row in kAttributes still gets a startup, with an empty attribute list;
  // several rows for one type would all be collected, in table order.
  std::vector<KVOSpecStartUp::AttributeDecl> attributes;
  for (const StartUpAttributes& a : kAttributes)
    if (std::strcmp(a.type, startUpType) == 0) attributes.push_back(a.attribute);
  return KVOClassHandle<KVOSpecStartUp>(new KVOSpecStartUp(startUpType, std::move(attributes)));
}
