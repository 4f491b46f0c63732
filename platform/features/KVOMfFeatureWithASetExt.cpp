/*
 * Offers the set interface on 3D geometry and hands out the set found. The condition and GetSet
 * both rely on SetOf, so they agree on what counts as a set as long as the children do not change.
 */
#include "KVOMfFeatureWithASetExt.h"

#include "KVOMfModel.h"

namespace {
int HoldsASet(KVOBaseUnknown* object, const IID*) {
  return KVOMfFeatureWithASetExt::SetOf(KVOSpecFeature::From(object)) ? 1 : 0;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfFeatureWithASetExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_BOA_IF(KVOIDruGeometricalFeatureWithASet, KVOMfFeatureWithASetExt, HoldsASet)

KVOSpecFeature* KVOMfFeatureWithASetExt::SetOf(KVOSpecFeature* feature) {
  if (!feature) return nullptr;
  for (KVOSpecFeature* child : feature->GetChildren())
    if (KVOMfModel::IsSet(child)) return child;
  return nullptr;
}

HRESULT KVOMfFeatureWithASetExt::GetSet(KVOISpecObject_var& set) {
  KVOSpecFeature* own = SetOf(Feature());
  // When no set is found this assigns null, so a caller's earlier value does not survive the
  // E_FAIL.
  set = static_cast<KVOISpecObject*>(own);
  return own ? S_OK : E_FAIL;
}
