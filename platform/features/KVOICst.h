#pragma once
// A constraint, with its status (0 to 9, the integer attribute "CstStatus", 0 when never set).
#include "KVOInterface.h"

#define KVOICst_METHODS(M) M(int, GetStatus, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICst, KVOBaseUnknown)
