#pragma once
// The project flags stored with a document, on its root container: one text per release or service pack
// (a text holding "SP") the document went through, in the order its file gives them.
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"

#define KVOIStoredProjectFlag_METHODS(M) \
  M(HRESULT, GetProjectFlags, (KVOListValKVOUnicodeString & flags), (flags), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStoredProjectFlag, KVOBaseUnknown)
