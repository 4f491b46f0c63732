#pragma once
// The identifier a user gave an object, empty until one is given.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIUserId_METHODS(M)              \
  M(KVOUnicodeString, GetUserId, (), (), ) \
  M(HRESULT, SetUserId, (const KVOUnicodeString& userId), (userId), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUserId, KVOBaseUnknown)
