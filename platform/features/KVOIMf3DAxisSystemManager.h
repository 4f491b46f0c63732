#pragma once
// The axis systems of a part container: the one local placements follow (its attribute "Current";
// E_FAIL, null, when none is), and all of them in model order.
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIMf3DAxisSystemManager_METHODS(M)                                          \
  M(HRESULT, GetCurrentAxisSystem, (KVOISpecObject_var & axisSystem), (axisSystem), ) \
  M(HRESULT, GetAxisSystems, (KVOListValKVOBaseUnknown_var & axisSystems), (axisSystems), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMf3DAxisSystemManager, KVOBaseUnknown)
