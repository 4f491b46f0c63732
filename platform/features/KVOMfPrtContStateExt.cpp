/*
 * Keeps a part container's user count and alternate context; Of goes from the container to this
 * state through KVOIPrtContUsers.
 */
#include "KVOMfPrtContStateExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPrtContStateExt, DataExtension, KVOIPrtContUsers, "KVOPrtCont")
KVO_BOA(KVOIPrtContUsers, KVOMfPrtContStateExt)

HRESULT KVOMfPrtContStateExt::AddUser() {
  ++_users;
  return S_OK;
}

HRESULT KVOMfPrtContStateExt::RemoveUsers(int count) {
  // With two users, a request to remove three changes nothing.
  if (count < 1 || count > _users) return E_INVALIDARG;
  _users -= count;
  return S_OK;
}

KVOMfPrtContStateExt* KVOMfPrtContStateExt::Of(KVOBaseUnknown* container) {
  return KVOImplAs<KVOMfPrtContStateExt>(KVOIPrtContUsers_var(container).get());
}
