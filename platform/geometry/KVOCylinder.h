#pragma once
// A cylinder: its axis (a point and the unit direction) and radius.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVOCylinder_METHODS(M)                                                               \
  M(void, GetAxis, (KVOMathPoint & origin, KVOMathPoint & direction), (origin, direction), ) \
  M(double, GetRadius, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOCylinder, KVOGeometry)
