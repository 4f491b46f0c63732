/*
 * Records activated type names in a set after checking them against the known classes.
 */
#include "KVODocActivatedExtensions.h"

KVO_IMPLEMENT_EXTENSION(KVODocActivatedExtensions, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIActivatedExtensions, KVODocActivatedExtensions)

HRESULT KVODocActivatedExtensions::Activate(const char* type) {
  if (!type || !KVOMetaClass::Find(type)) return E_INVALIDARG;
  // A repeated type leaves the set unchanged and still answers S_OK.
  _types.insert(type);
  return S_OK;
}

int KVODocActivatedExtensions::IsActivated(const char* type) {
  return type && _types.count(type) ? 1 : 0;
}
