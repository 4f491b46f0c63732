#pragma once
// The load mode of a part document by number, which the part document implements: 0 product, 1 the
// geometry of its results, 2 B-Rep, 3 edit, 4 light B-Rep (the modes of KVOMfLoadModeString).
//   SwitchToMode  makes the number the current one, rebinding what the document's windows show;
//                 nothing when it already is;
//   GetLoadMode   the current number.
#include "KVOInterface.h"

#define KVOIMfLoadMode_METHODS(M)             \
  M(void, SwitchToMode, (int mode), (mode), ) \
  M(int, GetLoadMode, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfLoadMode, KVOBaseUnknown)
