#pragma once
// Marker: a cloud of points.
#include "KVOInterface.h"

#define KVOCloudOfPoints_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOCloudOfPoints, KVOBaseUnknown)
