#pragma once
// A surface swept by a profile turning about an axis.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVORevolutionSurface_METHODS(M) \
  M(void, GetAxis, (KVOMathPoint & origin, KVOMathPoint & direction), (origin, direction), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVORevolutionSurface, KVOGeometry)
