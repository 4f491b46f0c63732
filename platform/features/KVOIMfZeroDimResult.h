#pragma once
// Marker: the feature's result has dimension 0 (points).
#include "KVOInterface.h"

#define KVOIMfZeroDimResult_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfZeroDimResult, KVOBaseUnknown)
