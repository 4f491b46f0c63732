#pragma once
// Marker: a 3D geometric element (point, line, plane, axis, sketch).
#include "KVOInterface.h"

#define KVOI3DGeometricalElement_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DGeometricalElement, KVOBaseUnknown)
