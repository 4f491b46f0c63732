#pragma once
// Asks a camera to frame what the viewer shows when it is applied (non-zero), instead of keeping its
// own placement (0).
#include "KVOInterface.h"

#define KVOIReframeCamera_METHODS(M)              \
  M(void, SetReframe, (int reframe), (reframe), ) \
  M(int, GetReframe, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIReframeCamera, KVOBaseUnknown)
