/*
 * Sorts the direct children of a part in one pass into the result, a grouping node, a set list or
 * a trailing list, then puts the pieces together. The constructor makes the grouping nodes and
 * tells each which type it accepts; GetChildren goes on only if they all exist, and Collect
 * empties and refills them, so they are state shared between calls. After the pass the trailing
 * entries are appended, and the groups and sets are inserted behind the planes.
 */
#include "KVOMechPartNavigObject.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVODocumentExternalViewsNavigObject.h"
#include "KVOError.h"
#include "KVOIAlias.h"
#include "KVOICkeParm.h"
#include "KVOIDescendants.h"
#include "KVOIDocumentExternalViews.h"
#include "KVOIFeatureStateTest.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMfBRep.h"
#include "KVOINavigateFilter.h"
#include "KVOIObjectRightsRuntime.h"
#include "KVOIPrtPart.h"
#include "KVOIRedrawEvent.h"
#include "KVOISpecAttrAccess.h"
#include "KVOKind.h"
#include "KVOMfLateTypes.h"
#include "KVOPlane.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTStringManager.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartNavigObject, DataExtension, KVOPrtGraphNavig, "MechanicalPart")
KVO_BOA(KVOINavigateObject, KVOMechPartNavigObject)

namespace {
// What the constructor needs for one group: its key, the type name it accepts and the text of the
// failed check. Entry g of the table serves the Group value g, so the table and the enumeration
// must be reordered together.
struct GroupMade {
  const char* key;
  const char* acceptedType;
  const char* failure;
};

// In the order of the fields.
const GroupMade kGroups[] = {
    {KVOZOLTStringManager::ReferenceElements(), MfGeomElt, "ExpressionCheck:_RefElemGroup"},
    {KVOZOLTStringManager::Constraints(), MfConstraint, "ExpressionCheck:_ConstraintGroup"},
    {KVOZOLTStringManager::Parameters(), "Literal", "ExpressionCheck:_LiteralGroup"},
    {KVOZOLTStringManager::AxisSystem(), "AxisSystem", "ExpressionCheck:_AxisGroup"},
};

// A kind named by a platform constant, looked up once.
template <const char* const* Name>
const KVOKind& KindOf() {
  // The constant is a template argument, so each one has its own static kind.
  static const KVOKind kind(*Name);
  return kind;
}

bool IsOfKind(const KVOMetaClass* type, const KVOKind& kind) {
  return type && type->IsAKindOf(kind);
}

// Types that the tree never shows under the part.
bool IsInternal(const KVOMetaClass* type) {
  return IsOfKind(type, KindOf<&MfBloc>()) || IsOfKind(type, "MFiconsPlug"_kind) ||
         IsOfKind(type, KindOf<&MfPartProperties>()) || IsOfKind(type, "KVOMFRGE"_kind) ||
         IsOfKind(type, "KVOMfTTRS"_kind) || IsOfKind(type, "PositionedMaterial"_kind);
}

// An object without the visualization interface counts as not shown.
bool IsShown(KVOBaseUnknown* feature) {
  KVOIMechanicalVisu_var visu(feature);
  return visu && visu->GetVisuStatus() != 0;
}

int IsHiddenParameter(KVOBaseUnknown* object) {
  KVOICkeParm_var parameter(object);
  return parameter && parameter->IsHidden() ? 1 : 0;
}

// The node of the document's external views, appended when its first root gives one.
void AppendExternalViewsNode(KVODocument* document, KVOListValKVOBaseUnknown_var& result) {
  KVOIDocumentExternalViews_var views = KVODocumentExternalViewsNavigObject::OfDocument(document);
  KVOBaseUnknown* node = nullptr;
  if (!views || FAILED(views->GetNodeObject(&node)) || !node) return;
  result.Append(KVOBaseUnknown_var(node));
  node->Release();  // the reference GetNodeObject gave
}

void Redraw(VirtualNode* group) {
  if (KVOIRedrawEvent_var redraw = static_cast<KVOBaseUnknown*>(group)) redraw->Redraw();
}
}  // namespace

KVOMechPartNavigObject::KVOMechPartNavigObject() {
  for (int g = 0; g < GroupCount; ++g) {
    VirtualNode* group = new (std::nothrow) VirtualNode(kGroups[g].key);
    KVO_CHECK_MSG(group, kGroups[g].failure);
    // Stopping here leaves this handle and the later ones empty, which HasAllGroups detects, so
    // GetChildren then returns null.
    if (!group) return;
    _groups[g] = KVOClassHandle<VirtualNode>(group);
  }
  // Reached only when every group exists, so no handle is null here.
  for (int g = 0; g < GroupCount; ++g) *_groups[g].get() << kGroups[g].acceptedType;
}

KVOMechPartNavigObject::~KVOMechPartNavigObject() = default;

void KVOMechPartNavigObject::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                                  const KVOSysChangeComponentStateContext* ctx) {
  if (newState == KVOComponentStateDestroyed)
    for (auto& group : _groups) group = KVOClassHandle<VirtualNode>();
  KVOPrtGraphNavig::ChangeComponentState(oldState, newState, ctx);
}

bool KVOMechPartNavigObject::HasAllGroups() const {
  return std::all_of(_groups.begin(), _groups.end(), [](const auto& group) { return bool(group); });
}

KVOListValKVOBaseUnknown_var* KVOMechPartNavigObject::GetChildren() {
  if (!HasAllGroups()) return nullptr;
  auto result = std::make_unique<KVOListValKVOBaseUnknown_var>();
  KVOTry {
    Collect(*result);
  }
  KVOCatch(KVOError, error) {
    // The error ends the collection but not the call: the caller still gets the list with what was
    // gathered before it.
    error->Flush();
  }
  KVOEndTry;
  return result.release();
}

void KVOMechPartNavigObject::Collect(KVOListValKVOBaseUnknown_var& result) {
  // Without this the children of the previous call would still be in the groups. It precedes the
  // rights test, so a refused document leaves them empty as well.
  for (auto& group : _groups) group->Empty();
  KVOBaseUnknown* part = Navigated();
  KVOIPrtPart_var prtPart(part);
  KVOILinkableObject_var linkable(prtPart.get());
  if (KVODocument* document = linkable ? linkable->GetDocument() : nullptr) {
    // Starts as allowed, so a document without the rights interface is shown in full.
    int allowed = 1;
    if (KVOIObjectRightsRuntime_var rights = static_cast<KVOBaseUnknown*>(document))
      rights->QueryAccess(allowed, 0);
    if (!allowed) {
      AppendExternalViewsNode(document, result);
      return;
    }
  }

  KVOListValKVOISpecObject_var children;
  if (KVOIDescendants_var descendants = part) descendants->GetDirectChildren("KVOISpecObject", children);
  // Compared below with a child's GetImpl() pointer. It stays null without a KVOIPrtPart, and then
  // no child matches it.
  KVOBaseUnknown* externalReferences =
      prtPart ? KVOIdentityOf(prtPart->GetExternalReferenceBody().get()) : nullptr;
  using namespace KVOWoxObjectQueries;
  const KVOIDruPartInfrastructureSettingAtt_var settings = PartInfrastructureSettings();
  const bool externalReferencesShown =
      IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetExternalReferencesNodeInTree);
  const bool constraintsShown =
      IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetConstraintsNodeInTree);
  const bool parametersShown = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetParametersNodeInTree);
  const bool relationsShown = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetRelationsNodeInTree);

  VirtualNode& axisSystems = *_groups[AxisSystems].get();
  VirtualNode& referenceElements = *_groups[ReferenceElements].get();
  VirtualNode& constraints = *_groups[Constraints].get();
  VirtualNode& parameters = *_groups[Parameters].get();
  // Has two uses: it counts the planes up to the third, then holds the third plane's position in
  // the result. For plane, plane, shown body, plane it goes 1, 2, then 4, and the groups start at
  // position 5.
  int planes = 0;
  bool planesDone = false;
  KVOBaseUnknown_var relationSet;
  std::vector<KVOBaseUnknown_var> parameterSets;
  KVOListValKVOBaseUnknown_var trailing;
  for (const KVOISpecObject_var& child : children) {
    KVOBaseUnknown_var x(child.get());
    if (!x) continue;
    if (KVOINavigateFilter_var filter = x.get(); filter && !filter->IsShownUnder(this)) continue;
    if (KVOIFeatureStateTest_var state = x.get(); state && FAILED(state->IsTreeVisible())) continue;
    // After the third plane this test is off, and a further plane goes through the tests below
    // like other features.
    if (!planesDone && Answers<KVOPlane>(x)) {
      result.Append(x);
      // The groups go after the third plane, wherever that stands.
      if (++planes == 3) {
        planes = result.Size();
        planesDone = true;
      }
      continue;
    }
    // Each call both tests and stores, and the first group that accepts the child ends the chain,
    // so a child lands in one group only. Constraints are taken even when their node is switched
    // off; otherwise they would fall through and could be listed directly under the part.
    if (axisSystems.AppendIfTypeOK(x) || referenceElements.AppendIfTypeOK(x) || constraints.AppendIfTypeOK(x))
      continue;
    const KVOMetaClass* type = x->GetImpl()->GetMetaObject();
    if (IsOfKind(type, "RelationSet"_kind)) {
      // The first relation set wins; later ones, or all of them when the setting is off, are
      // dropped by the continue.
      if (relationsShown && !relationSet) relationSet = x;
      continue;
    }
    if (IsOfKind(type, "ParameterSet"_kind)) {
      if (!parametersShown) continue;
      // Sets named A, ExternalParameterSet and B in model order end up as ExternalParameterSet, A,
      // B.
      KVOIAlias_var name(x.get());
      if (name && name->GetAlias().str() == "ExternalParameterSet")
        parameterSets.insert(parameterSets.begin(), x);
      else
        parameterSets.push_back(x);
      continue;
    }
    if (parameters.AppendIfTypeOK(x)) continue;
    if (IsOfKind(type, KindOf<&MfTool>()) || IsOfKind(type, "HybridBody"_kind) ||
        IsOfKind(type, KindOf<&MfUserFeature>())) {
      // For these types the visualization status alone decides; a hidden one is dropped and not
      // tried further down.
      if (IsShown(x)) result.Append(x);
      continue;
    }
    if (Answers<KVOIMfBRep>(x) || IsInternal(type)) continue;
    if (IsOfKind(type, KindOf<&MfHYXTool>())) {
      if (externalReferencesShown || x->GetImpl() != externalReferences) result.Append(x);
      continue;
    }
    if (IsOfKind(type, "KVORXNSet"_kind)) {
      // Held back so that it follows the features still to come in the loop.
      trailing.Append(x);
      continue;
    }
    result.Append(x);
  }

  // The positioned material shows through its children alone.
  if (KVOISpecAttrAccess_var access = part) {
    KVOHandle<KVOISpecAttrKey> key;
    key.Attach(access->GetAttrKey("PositionedMaterialLink"));  // one reference for us
    KVOISpecObject_var material;
    // The value is read only once the attribute is known and set; otherwise the material stays
    // null.
    if (key && access->IsKnown(key) && access->TestAttributeValue(key))
      material.Attach(access->GetSpecObject(key, 0));
    KVOINavigateObject_var navigation(material.get());
    // A null material gives a null navigation, so this test also guards the call on the material.
    if (navigation && IsOfKind(material->GetImpl()->GetMetaObject(), "PositionedMaterial"_kind)) {
      std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(navigation->GetChildren());
      if (shown) trailing.Append(*shown);
    }
  }

  result.Append(trailing);
  // Positions count from 1. With three leading planes p starts at 4: axis systems take 4 and, if
  // there are no reference elements, constraints take 5, so an empty group leaves no gap.
  int p = planes + 1;
  auto insert = [&](VirtualNode& group) {
    result.InsertAt(p++, KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(&group)));
    Redraw(&group);
  };
  if (axisSystems.SubNodesNumber()) insert(axisSystems);
  if (referenceElements.SubNodesNumber()) insert(referenceElements);
  if (constraintsShown && constraints.SubNodesNumber()) insert(constraints);
  // Loose parameters get their group only when no parameter set is listed.
  if (parametersShown && parameters.SubNodesNumber() && parameterSets.empty()) {
    parameters.FilterOut(IsHiddenParameter);
    insert(parameters);
  }
  for (const KVOBaseUnknown_var& set : parameterSets) result.InsertAt(p++, set);
  // Last insertion by position, so p need not advance.
  if (relationSet) result.InsertAt(p, relationSet);
  AddProvidedElement(result);
}
