/*
 * Switches a feature's activity through KVOMfModel and reads it back, with ActivityStatus as the
 * gate: ActivityInterface hands out an interface only for an object that ActivityStatus accepts.
 */
#include "KVOGofActivityServices.h"

#include "KVOIMechanicalProperties.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

HRESULT KVOGofActivityServices::Activate(KVOBaseUnknown* feature) {
  return KVOMfModel::SetActivity(KVOSpecFeature::From(feature), true);
}

HRESULT KVOGofActivityServices::InActivate(KVOBaseUnknown* feature) {
  return KVOMfModel::SetActivity(KVOSpecFeature::From(feature), false);
}

HRESULT KVOGofActivityServices::ActivityStatus(KVOBaseUnknown* object, int& status) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  // Both refusals come before the write, so a failing call leaves the caller's status untouched.
  if (!f || !f->GetContainer()) return E_INVALIDARG;
  if (KVOMfModel::IsContainerLike(f)) return E_FAIL;
  status = f->IsActive() ? 1 : 0;
  return S_OK;
}

HRESULT KVOGofActivityServices::ActivityInterface(KVOBaseUnknown* object, KVOBaseUnknown_var& activity) {
  activity = NULL_var;
  int status = 0;
  const HRESULT rc = ActivityStatus(object, status);
  if (FAILED(rc)) return rc;
  // The status value itself is not looked at: a deactivated feature gets the interface too.
  activity = KVOIMechanicalProperties_var(object);
  return activity ? S_OK : E_FAIL;
}

int KVOGofActivityServices::GetSolidDeactivateWithResult(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f && !f->IsActive() && f->GetResult() ? 1 : 0;
}
