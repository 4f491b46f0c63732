#pragma once
// A cone: its axis, from the apex along the unit direction, and its half angle in radians.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVOCone_METHODS(M)                                                                   \
  M(void, GetAxis, (KVOMathPoint & origin, KVOMathPoint & direction), (origin, direction), ) \
  M(KVOMathPoint, GetApex, (), (), )                                                         \
  M(double, GetAngle, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOCone, KVOGeometry)
