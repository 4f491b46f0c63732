#pragma once
// Show state of a feature (0 shown, 1 hidden) and the feature that stands for it in the display.
#include "KVOInterface.h"

class KVOISpecObject;

#define KVOISpecVisible_METHODS(M)                                             \
  M(HRESULT, GetShow, (void* reserved, CATLONG32& state), (reserved, state), ) \
  M(KVOISpecObject*, GetFirstVisibleFeature, (int mode), (mode), )             \
  M(HRESULT, SetShow, (CATLONG32 state), (state), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecVisible, KVOBaseUnknown)
