/*
 * Stores a user identifier in an extension of the container, leaving the container class
 * unchanged.
 */
#include "KVOSpecContainerUserId.h"

KVO_IMPLEMENT_EXTENSION(KVOSpecContainerUserId, DataExtension, KVOBaseUnknown, "SpecContainer")
KVO_BOA(KVOIUserId, KVOSpecContainerUserId)

HRESULT KVOSpecContainerUserId::SetUserId(const KVOUnicodeString& userId) {
  _userId = userId;
  return S_OK;
}
