#pragma once
// Marker: the feature's result has dimension 1 (curves).
#include "KVOInterface.h"

#define KVOIMfMonoDimResult_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfMonoDimResult, KVOBaseUnknown)
