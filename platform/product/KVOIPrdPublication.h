#pragma once
// A publication of a product: its name (its alias) and the object it publishes (attribute "Published"),
// null when that object is gone.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIPrdPublication_METHODS(M)    \
  M(KVOUnicodeString, GetName, (), (), ) \
  M(HRESULT, GetPublishedObject, (KVOBaseUnknown_var & published), (published), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrdPublication, KVOBaseUnknown)
