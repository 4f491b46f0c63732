#pragma once
// What a document's root provider adds to the trees of its windows: GetRoots gives a new list of extra
// roots for that document, which the caller deletes (null, S_OK, when it has none).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOINavigRootProvider_METHODS(M)                                                   \
  M(HRESULT, GetRoots, (KVOBaseUnknown * document, KVOListValKVOBaseUnknown_var * &roots), \
    (document, roots), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigRootProvider, KVOBaseUnknown)
