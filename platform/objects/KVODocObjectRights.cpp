/*
 * Answers access questions from a restriction flag and a map of named rights. Both queries can
 * only lower the caller's value to 0, so the caller must set it beforehand.
 */
#include "KVODocObjectRights.h"

KVO_IMPLEMENT_EXTENSION(KVODocObjectRights, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIObjectRightsRuntime, KVODocObjectRights)
KVO_BOA(KVOIObjectRightsInSession, KVODocObjectRights)

HRESULT KVODocObjectRights::QueryAccess(int& allowed, int) {
  if (_restricted) allowed = 0;
  return S_OK;
}

HRESULT KVODocObjectRights::SetRestricted(int restricted) {
  _restricted = restricted != 0;
  return S_OK;
}

HRESULT KVODocObjectRights::QueryRights(int& flag, int) {
  // One recorded name is enough, whatever its value: after SetRight(2, "a") the flag becomes 0,
  // and after SetRight(0, "a") it is left alone again.
  if (_restricted || !_rights.empty()) flag = 0;
  return S_OK;
}

HRESULT KVODocObjectRights::SetRight(int right, const char* name) {
  if (!name || !*name) return E_INVALIDARG;
  if (right)
    _rights[name] = right;
  else
    _rights.erase(name);
  return S_OK;
}
