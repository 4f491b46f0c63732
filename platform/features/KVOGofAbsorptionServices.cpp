#include "KVOGofAbsorptionServices.h"

#include "KVOGofToolForVisu.h"
#include "KVOSpecFeature.h"

namespace {
bool Absorbs(KVOSpecFeature* feature, KVOSpecFeature* input) {
  KVOListValKVOBaseUnknown_var hidden;
  KVOGofToolForVisu::FindInputsToRemoveFromVisualization(static_cast<KVOISpecObject*>(feature), hidden, 0);
  return input ? hidden.Locate(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(input))) != 0
               : hidden.Size() > 0;
}
}  // namespace

HRESULT KVOGofAbsorptionServices::GetAbsorbing(KVOBaseUnknown* object, KVOBaseUnknown_var& absorbing, int,
                                               KVOBaseUnknown*) {
  absorbing = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  for (KVOSpecFeature* pointing : f->GetPointingFeatures())
    if (Absorbs(pointing, f)) {
      absorbing = KVOBaseUnknown_var(static_cast<KVOISpecObject*>(pointing));
      return S_OK;
    }
  return S_FALSE;
}

HRESULT KVOGofAbsorptionServices::IsAbsorbing(KVOBaseUnknown* object, KVOBaseUnknown*) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Absorbs(f, nullptr) ? S_OK : S_FALSE;
}
