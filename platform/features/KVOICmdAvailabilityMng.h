#pragma once
// Asked by the frame, per object, whether a command of that name may run on it: 1 available, 0 not.
#include "KVOInterface.h"

#define KVOICmdAvailabilityMng_METHODS(M) \
  M(int, IsAvailable, (KVOBaseUnknown * object, const char* command), (object, command), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICmdAvailabilityMng, KVOBaseUnknown)
