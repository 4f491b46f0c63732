/*
 * Answers geometry queries from the feature's own attributes and position in the tree. The split
 * interface is bound under a late-type condition, the other three without one.
 */
#include "KVOMfGeomElementExt.h"

#include "KVOKind.h"
#include "KVOMfModel.h"

namespace {
int IsSplit(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "HYXSplit"_kind);
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfGeomElementExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D", "Sketch")
KVO_BOA(KVOI3DGeometricalElement, KVOMfGeomElementExt)
KVO_BOA(KVOISlaveGeometry, KVOMfGeomElementExt)
KVO_BOA(KVOIDruOrderedLink, KVOMfGeomElementExt)
KVO_BOA_IF(KVOIHYXSplit, KVOMfGeomElementExt, IsSplit)

int KVOMfGeomElementExt::IsOrderedLink(const char* attribute) {
  const KVOSpecAttribute* link = attribute ? Feature()->FindAttribute(attribute) : nullptr;
  // A list of components counts like a single component. A null or unknown name, or an attribute
  // holding something else, gives 0 before the tree is walked.
  if (!link || !(link->kind == tk_component || (link->kind == tk_list && link->elementKind == tk_component)))
    return 0;
  // The body or set the feature stands in decides, whatever lies above it.
  KVOSpecFeature* holder = Feature()->GetFatherFeature();
  while (holder && !KVOMfModel::IsContainerLike(holder)) holder = holder->GetFatherFeature();
  return KVOMfModel::IsOrdered(holder) ? 1 : 0;
}
