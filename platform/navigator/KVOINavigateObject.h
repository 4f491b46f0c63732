#pragma once
// How an object shows in the specification tree: the texts of its node and the objects under it.
// Both answer a new list that the caller deletes.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"

#define KVOINavigateObject_METHODS(M)                         \
  M(KVOListValKVOUnicodeString*, GetIdentificators, (), (), ) \
  M(KVOListValKVOBaseUnknown_var*, GetChildren, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigateObject, KVOBaseUnknown)
