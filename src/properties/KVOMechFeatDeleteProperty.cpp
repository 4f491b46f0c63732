/*
 * Clears graphic properties by walking outward from a feature through its children, visualisation
 * brothers and aggregated features. The public entries start a visited set that the static workers
 * pass along: DeleteProperties enters the feature in it, DeleteFaceColors finds the neighbours,
 * and CleanOther leads back into DeleteProperties for those of this implementation. Shapes reached
 * as children or brothers go into the caller's touched list, while the starting feature is not
 * added here.
 */
#include "KVOMechFeatDeleteProperty.h"

#include "KVOBrpNodeData.h"
#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOColorFeatures.h"
#include "KVOError.h"
#include "KVOGofBRepAttributeServices.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIDescendants.h"
#include "KVOIDruScanServices.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfAgregatedTool.h"
#include "KVOIPrtProperties.h"
#include "KVOMfGNServices.h"
#include "KVOMfViewDefs.h"
#include "KVOQXServicesForVisu.h"
#include "KVOWoxVisuTree.h"

// Bodies and sets are cleaned too, though their late types do not derive from the features'.
KVO_IMPLEMENT_EXTENSION(KVOMechFeatDeleteProperty, CodeExtension, KVOBaseUnknown, "MechanicalFeature",
                        "MechanicalTool", "HYXTool", "HybridBody")
KVO_TIE(KVOIPrtProperties, KVOMechFeatDeleteProperty)

namespace {
constexpr int kAll = KVOVPAllPropertyType;
// The key of a node's vis properties: the seven letters and their terminating zero.
constexpr char kVisPropKey[8] = {'V', 'i', 's', 'P', 'r', 'o', 'p', '\0'};

bool IsShape(KVOBaseUnknown* object) {
  KVOIMf3DBehavior_var behaviour(object);
  return behaviour && SUCCEEDED(behaviour->IsAShape());
}

// A null object or one without an implementation is of no kind, so callers need no check first.
bool IsKindOf(KVOBaseUnknown* object, std::initializer_list<const char*> kinds) {
  KVOBaseUnknown* impl = object ? object->GetImpl(1) : nullptr;
  if (!impl) return false;
  for (const char* kind : kinds)
    if (impl->IsAKindOf(kind)) return true;
  return false;
}

KVOListValKVOISpecObject_var ChildrenOf(KVOBaseUnknown* object, const char* type) {
  KVOListValKVOISpecObject_var children;
  if (KVOIDescendants_var descendants{object}) descendants->GetDirectChildren(type, children);
  return children;
}
}  // namespace

void KVOMechFeatDeleteProperty::DeleteProperties(int flag, KVOListValKVOBaseUnknown_var& touched) {
  Visited visited;
  DeleteProperties(GetImpl(0), flag, touched, visited);
}

void KVOMechFeatDeleteProperty::DeleteVisProperties() {
  KVOQXServicesForVisu::FindAndDeleteVisProperties(GetImpl(0));
}

void KVOMechFeatDeleteProperty::DeleteFaceColors(KVOListValKVOBaseUnknown_var& touched) {
  // The static worker does not enter its own feature, so it is seeded here; otherwise a brother
  // that lists this feature back would have its vis properties deleted too.
  Visited visited{KVOIdentityOf(GetImpl(0))};
  DeleteFaceColors(GetImpl(0), touched, visited);
}

void KVOMechFeatDeleteProperty::DeleteProperties(KVOBaseUnknown* feature, int flag,
                                                 KVOListValKVOBaseUnknown_var& touched, Visited& visited) {
  // The insertion is both the test and the mark, made before any walking so that a cycle ends
  // here.
  if (!visited.insert(KVOIdentityOf(feature)).second) return;
  KVOQXServicesForVisu::FindAndDeleteVisProperties(feature);
  if (flag != 0) DeleteFaceColors(feature, touched, visited);
  if (!KVOGofColorOnNodeServices::COLORS_ON_NODES()) return;
  // The first interface that answers decides the reset, so a feature that both aggregates and
  // scans is treated as aggregating.
  if (KVOIMfAgregatedTool_var(feature))
    KVOGofColorOnNodeServices::ResetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(feature, kAll, 0,
                                                                                             0);
  else if (KVOIDruScanServices_var(feature))
    KVOGofColorOnNodeServices::ResetColorOnAgregatingFeatureNodes(feature, kAll, 0, 0);
  else if (KVOI3DGeometricalElement_var(feature))
    KVOGofColorOnNodeServices::ResetColorOnFeatureNodes(feature, kAll, 0, 0);
  KVOGofColorOnNodeServices::ResetFeatureGraphicProperties(feature, kAll);
}

void KVOMechFeatDeleteProperty::CleanOther(KVOBaseUnknown* feature, KVOListValKVOBaseUnknown_var& touched,
                                           Visited& visited, bool list) {
  KVOIPrtProperties_var properties(feature);
  // Listed once, when cleaned: a feature reached again was cleaned already.
  if (!properties || visited.count(KVOIdentityOf(feature))) return;
  // The static worker is called directly to share the visited set. Going through the interface
  // would start an empty one, and two brothers listing each other would recurse without end.
  if (KVOImplAs<KVOMechFeatDeleteProperty>(properties.get())) {
    DeleteProperties(feature, 1, touched, visited);
  } else {
    // Another implementation does not know our set, so the feature is marked for it before the
    // call.
    visited.insert(KVOIdentityOf(feature));
    properties->DeleteProperties(1, touched);
  }
  if (list && IsShape(feature)) touched.Append(KVOBaseUnknown_var(feature));
}

void KVOMechFeatDeleteProperty::DeleteFaceColors(KVOBaseUnknown* feature,
                                                 KVOListValKVOBaseUnknown_var& touched, Visited& visited) {
  if (IsKindOf(feature, {"HYXTool", "MechanicalTool", "HybridBody"})) {
    // A body's colour features are reached through its children only.
    KVOListValKVOISpecObject_var children = ChildrenOf(feature, "KVOIMechanicalFeature");
    for (int i = 1; i <= children.Size(); ++i) CleanOther(children[i].get(), touched, visited, true);
    return;
  }
  // Other kinds have no face colours to look for, and their node data stays.
  if (!IsKindOf(feature, {"PRTSketch", "GeometricalElement3D", "FunctionalSpecification"})) return;

  KVOListValKVOBaseUnknown_var brothers;
  if (SUCCEEDED(KVOWoxVisuTree::GetFirstLevelVisuBrothers(KVOBaseUnknown_var(feature), brothers,
                                                          KVOUnicodeString(MfUnsetView))))
    for (int i = 1; i <= brothers.Size(); ++i) CleanOther(brothers[i].get(), touched, visited, true);

  if (KVOIMfAgregatedTool_var aggregating{feature}) {
    // The aggregated tool stands in for the separate features, which are asked for when there is
    // no tool. Neither is listed as touched.
    if (KVOISpecObject_var tool = aggregating->GetAgregatedTool()) {
      CleanOther(tool.get(), touched, visited, false);
    } else {
      KVOListValKVOISpecObject_var* aggregated = nullptr;
      if (aggregating->GetAgregatedFeatures(&aggregated) == S_OK && aggregated) {
        for (int i = 1; i <= aggregated->Size(); ++i) {
          CleanOther((*aggregated)[i].get(), touched, visited, false);
          // Done even when CleanOther skipped the feature because it was visited or has no
          // properties.
          RemoveColorFeaturesBelow((*aggregated)[i].get());
        }
      }
      // The list is freed here whatever the call answered; null is harmless.
      delete aggregated;
    }
  }
  KVOListValKVOBaseUnknown_var scanned;
  KVOIDruScanServices_var scan(feature);
  // A scan that succeeds with an empty list removes nothing; the feature's own children are
  // searched when there is no scan or it fails.
  if (scan && SUCCEEDED(scan->GetScannedObjects(scanned)))
    for (int i = 1; i <= scanned.Size(); ++i) RemoveColorFeaturesBelow(scanned[i].get());
  else
    RemoveColorFeaturesBelow(feature);
  if (KVOGofBRepAttributeServices::IsImportWithoutLink(feature) == 0) RemoveNodeData(feature);
}

void KVOMechFeatDeleteProperty::RemoveColorFeaturesBelow(KVOBaseUnknown* object) {
  // A snapshot of the children: the walk removes some of them.
  KVOListValKVOISpecObject_var children = ChildrenOf(object, "KVOIMfBRep");
  for (int i = 1; i <= children.Size(); ++i) {
    KVOBaseUnknown* child = children[i].get();
    if (!KVOColorFeatures::IsColorFeature(child)) continue;
    // The nodes are reset through the child, so this must come before its removal.
    if (KVOGofColorOnNodeServices::COLORS_ON_NODES())
      KVOGofColorOnNodeServices::ResetColorOnBRepFeatureNodes(child, kAll);
    KVOColorFeatures::Remove(child);
  }
}

void KVOMechFeatDeleteProperty::RemoveNodeData(KVOBaseUnknown* feature) {
  KVOClassHandle<KVOBrpScope> scope;
  // A platform error while the scope is fetched leaves the handle null, and the feature is then
  // treated as having no nodes.
  KVOTry {
    scope = KVOMfGNServices::GetScope(feature, nullptr, 0);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
  if (!scope) return;
  const bool onNodes = KVOGofColorOnNodeServices::COLORS_ON_NODES() != 0;
  for (int i = 1; i <= scope->GetNbNodes(); ++i) {
    KVOClassHandle<KVOBrpObject> node = scope->GetNode(i);
    KVOClassHandle<KVOBrpNodeData> data;
    // A null node gives null data, so the test on data below also guards the calls on node.
    data.Attach(node ? node->GetData(kVisPropKey) : nullptr);  // a copy for us
    // With colours on nodes, a node of another colour priority keeps its data; without them, any
    // node that has the data loses it.
    if (data && (!onNodes || node->GetColorPriority() == KVOBrpObject::kColorOnFeature))
      node->RemoveData(kVisPropKey);
  }
}
