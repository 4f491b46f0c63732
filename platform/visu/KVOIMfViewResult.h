#pragma once
// The result object that stands for an object in a view (with one reference), or null.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIMfViewResult_METHODS(M) \
  M(HRESULT, GetResult, (const KVOUnicodeString& view, KVOBaseUnknown** result), (view, result), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfViewResult, KVOBaseUnknown)
