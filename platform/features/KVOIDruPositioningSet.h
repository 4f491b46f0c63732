#pragma once
// An import that can be positioned again against its source: 1 while it keeps its link (it names its
// source), 0 once the link is broken.
#include "KVOInterface.h"

#define KVOIDruPositioningSet_METHODS(M) M(int, IsPositionable, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruPositioningSet, KVOBaseUnknown)
