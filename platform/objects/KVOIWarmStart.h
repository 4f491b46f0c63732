#pragma once
// The warm start of a session: the objects it rebuilt. GetListOfObjects appends them to the list the
// pointer addresses (the caller's own), as pointers without a reference, valid while the warm start
// runs; E_INVALIDARG for a null pointer, E_FAIL, the list untouched, when no warm start runs.
#include "KVOInterface.h"
#include "KVOListPtrKVOBaseUnknown.h"

#define KVOIWarmStart_METHODS(M) \
  M(HRESULT, GetListOfObjects, (KVOListPtrKVOBaseUnknown * &objects), (objects), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWarmStart, KVOBaseUnknown)
