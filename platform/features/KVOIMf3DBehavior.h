#pragma once
// 3D behaviour of a feature: each test answers S_OK (>= 0) for yes and E_FAIL for no. Callers name the
// tests by their place, so the order is fixed: the first is the solid test, the second the shape test,
// the third the datum test (geometry built from no input).
#include "KVOInterface.h"

#define KVOIMf3DBehavior_METHODS(M) \
  M(HRESULT, IsASolid, (), (), )    \
  M(HRESULT, IsAShape, (), (), )    \
  M(HRESULT, IsADatum, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMf3DBehavior, KVOBaseUnknown)
