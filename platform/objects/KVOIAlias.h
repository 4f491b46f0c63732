#pragma once
// The user-visible name of an object.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIAlias_METHODS(M)              \
  M(KVOUnicodeString, GetAlias, (), (), ) \
  M(void, SetAlias, (const KVOUnicodeString& alias), (alias), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIAlias, KVOBaseUnknown)
