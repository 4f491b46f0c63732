#pragma once
// An axis system feature (late type "AxisSystem"): whether it is the current one of its part (the one
// local placements follow, integer attribute "Current"), its kind (1 right-handed, 0 with its third
// direction turned over, integer attribute "Kind", 1 when missing), its axis (origin "X", "Y", "Z")
// and its three planes, plane n across direction n (list attribute "Planes"): E_INVALIDARG outside 1 to
// 3, E_FAIL, null, for a plane it does not have.
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOMathAxis.h"

#define KVOIMf3DAxisSystem_METHODS(M)                                                            \
  M(unsigned char, IsCurrent, (), (), )                                                          \
  M(HRESULT, GetKind, (int& kind), (kind), ) M(HRESULT, GetAxis, (KVOMathAxis & axis), (axis), ) \
      M(HRESULT, GetPlane, (int number, KVOISpecObject_var& plane), (number, plane), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMf3DAxisSystem, KVOBaseUnknown)
