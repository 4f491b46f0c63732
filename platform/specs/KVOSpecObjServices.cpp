/*
 * Decides purely by whether KVOSpecFeature::From resolves the object; the mode is ignored.
 */
#include "KVOSpecObjServices.h"

#include "KVOSpecFeature.h"

HRESULT KVOSpecObjServices::ChronoTop(KVOBaseUnknown* feature, int) {
  return KVOSpecFeature::From(feature) ? S_OK : E_INVALIDARG;
}
