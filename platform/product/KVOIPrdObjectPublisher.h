#pragma once
// What a product publishes (KVOPrdListPublications), by name. ListPublicationNames gives a new list of
// the names in their order, which the caller deletes, and their count; null and 0 when there are none.
// GetPublishedObject gives the object published under a name: E_FAIL, null, when no publication has
// that name or what it published is gone.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"

#define KVOIPrdObjectPublisher_METHODS(M)                                                               \
  M(HRESULT, ListPublicationNames, (KVOListValKVOUnicodeString * &names, int& count), (names, count), ) \
  M(HRESULT, GetPublishedObject, (const KVOUnicodeString& name, KVOBaseUnknown_var& object), (name, object), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrdObjectPublisher, KVOBaseUnknown)
