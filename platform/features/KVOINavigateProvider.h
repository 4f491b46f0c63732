#pragma once
// A document's navigation provider: further objects to show under an object in the tree. The list is
// made by the first provider that has something to add (*list null before) and handed to the caller,
// who deletes it; each object in it comes with a reference for the caller. Answers 0.
#include "KVOInterface.h"
#include "KVOListPtrKVOBaseUnknown.h"

#define KVOINavigateProvider_METHODS(M) \
  M(HRESULT, GetChildren, (KVOBaseUnknown * object, KVOListPtrKVOBaseUnknown * *list), (object, list), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigateProvider, KVOBaseUnknown)
