/*
 * Climbs from the feature through its fathers and answers with the first one that qualifies.
 */
#include "KVOGofInWorkObjectServices.h"

#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

HRESULT KVOGofInWorkObjectServices::FindInWorkObject(KVOBaseUnknown* feature, KVOISpecObject_var& inWork) {
  inWork = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (!f) return E_INVALIDARG;
  // Requiring a father keeps the topmost feature from being the answer.
  for (; f && f->GetFatherFeature(); f = f->GetFatherFeature()) {
    if (KVOMfModel::IsBody(f) || KVOMfModel::IsSet(f) || KVOMfModel::IsOrdered(f->GetFatherFeature())) {
      inWork = static_cast<KVOISpecObject*>(f);
      return S_OK;
    }
  }
  return E_FAIL;
}
