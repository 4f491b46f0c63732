#pragma once
// Marks a feature that can be isolated, that is replaced by its result without its inputs: bodies and
// 3D geometry other than shape features, boolean operations and imports (an import is isolated once
// its link is broken, KVOIBreak).
#include "KVOInterface.h"

#define KVOIIsolate_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIIsolate, KVOBaseUnknown)
