#pragma once
// A torus: its axis through the centre, and its major and minor radii.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVOTorus_METHODS(M)                                                                  \
  M(void, GetAxis, (KVOMathPoint & origin, KVOMathPoint & direction), (origin, direction), ) \
  M(double, GetMajorRadius, (), (), )                                                        \
  M(double, GetMinorRadius, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOTorus, KVOGeometry)
