#pragma once
// A sphere: its centre and radius; its axis goes through the centre.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVOSphere_METHODS(M)                                                                 \
  M(void, GetAxis, (KVOMathPoint & origin, KVOMathPoint & direction), (origin, direction), ) \
  M(KVOMathPoint, GetCenter, (), (), )                                                       \
  M(double, GetRadius, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOSphere, KVOGeometry)
