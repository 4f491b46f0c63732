#pragma once
// What a comparison window compares: for an object shown on one side, the object that stands for it
// on the other side. E_FAIL with a null handle when it has none there.
#include "KVOInterface.h"

#define KVOIUdfComparison_METHODS(M)                                                               \
  M(HRESULT, GetCounterpart, (KVOBaseUnknown * object, int side, KVOBaseUnknown_var& counterpart), \
    (object, side, counterpart), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUdfComparison, KVOBaseUnknown)
