#include "KVOGofActivityServices.h"

#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

HRESULT KVOGofActivityServices::Activate(KVOBaseUnknown* feature) {
  return KVOMfModel::SetActivity(KVOSpecFeature::From(feature), true);
}

HRESULT KVOGofActivityServices::InActivate(KVOBaseUnknown* feature) {
  return KVOMfModel::SetActivity(KVOSpecFeature::From(feature), false);
}

int KVOGofActivityServices::ActivityStatus(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f ? (f->IsActive() ? 1 : 0) : -1;
}

int KVOGofActivityServices::GetSolidDeactivateWithResult(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f && !f->IsActive() && f->GetResult() ? 1 : 0;
}
