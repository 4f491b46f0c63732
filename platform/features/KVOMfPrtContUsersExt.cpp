/*
 * Counts a part container's users one by one as they come and in groups as they leave, never below
 * zero.
 */
#include "KVOMfPrtContUsersExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPrtContUsersExt, DataExtension, KVOIPrtContUsers, "KVOPrtCont")
KVO_BOA(KVOIPrtContUsers, KVOMfPrtContUsersExt)

HRESULT KVOMfPrtContUsersExt::AddUser() {
  ++_users;
  return S_OK;
}

HRESULT KVOMfPrtContUsersExt::RemoveUsers(int count) {
  if (count < 1 || count > _users) return E_INVALIDARG;
  _users -= count;
  return S_OK;
}
