#pragma once
// An import whose link to its source can be broken. The break status is 1 once the link is broken (the
// import names no source any more), else 0.
#include "KVOInterface.h"

#define KVOIBreak_METHODS(M) M(HRESULT, GetBreakStatus, (int& status), (status), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBreak, KVOBaseUnknown)
