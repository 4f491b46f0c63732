#pragma once
// State tests of a feature: op 1 fails for a feature the tree hides, op 2 fails for a feature
// kept out of the 3D display.
#include "KVOInterface.h"

#define KVOIFeatureStateTest_METHODS(M) \
  M(HRESULT, IsTreeVisible, (), (), )   \
  M(HRESULT, IsDisplayable, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFeatureStateTest, KVOBaseUnknown)
