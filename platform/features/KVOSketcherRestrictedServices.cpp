/*
 * Reads the mark straight off the sketch feature and folds any non-zero attribute value to 1.
 */
#include "KVOSketcherRestrictedServices.h"

#include "KVOSpecFeature.h"

HRESULT KVOSketcherRestrictedServices::WasSkecthInEdition(const KVOISketch_var& sketch, int& inEdition) {
  KVOSpecFeature* feature = sketch ? KVOSpecFeature::From(sketch.get()) : nullptr;
  if (!feature) return E_INVALIDARG;
  inEdition = feature->GetIntegerAttr(kInEdition) != 0 ? 1 : 0;
  return S_OK;
}
