#pragma once
// Marker: the feature's result is infinite (a plane, a line).
#include "KVOInterface.h"

#define KVOIMfInfiniteResult_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfInfiniteResult, KVOBaseUnknown)
