#include "KVOGofBRepSelSetServices.h"

#include "KVOError.h"
#include "KVOSpecFeature.h"

HRESULT KVOGofBRepSelSetServices::ProcessOnGeometricalElementOK(
    const KVOListValKVOBaseUnknown_var& elements) {
  HRESULT hr = S_OK;
  for (int i = 1; i <= elements.Size(); ++i) {
    KVOSpecFeature* f = KVOSpecFeature::From(elements[i].get());
    if (!f || f->IsUpToDate()) continue;
    KVOClassHandle<KVOSpecFeature> keep(f);
    try {
      f->Update();
    } catch (KVOError* error) {
      // The feature keeps its update error; the selection goes on with the next element.
      error->Flush();
    }
    if (!f->IsUpToDate()) hr = E_FAIL;
  }
  return hr;
}
