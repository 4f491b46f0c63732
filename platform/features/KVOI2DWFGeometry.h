#pragma once
// Marker: 2D wireframe geometry, the elements of a sketch (and a constraint that a sketch holds, which
// stands among them).
#include "KVOInterface.h"

#define KVOI2DWFGeometry_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI2DWFGeometry, KVOBaseUnknown)
