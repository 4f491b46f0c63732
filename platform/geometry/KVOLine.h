#pragma once
// A line: its origin and its direction, each as three doubles.
#include "KVOGeometry.h"
#include "KVOInterface.h"

#define KVOLine_METHODS(M)                                           \
  M(void, GetOrigin, (double& x, double& y, double& z), (x, y, z), ) \
  M(void, GetDirection, (double& x, double& y, double& z), (x, y, z), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOLine, KVOGeometry)
