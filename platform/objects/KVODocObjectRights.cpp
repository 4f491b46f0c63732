#include "KVODocObjectRights.h"

KVO_IMPLEMENT_EXTENSION(KVODocObjectRights, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIObjectRightsRuntime, KVODocObjectRights)

HRESULT KVODocObjectRights::QueryAccess(int& allowed, int) {
  if (_restricted) allowed = 0;
  return S_OK;
}

HRESULT KVODocObjectRights::SetRestricted(int restricted) {
  _restricted = restricted != 0;
  return S_OK;
}
