#pragma once
// A shape feature built on a sketch (pad, pocket, shaft, hole): its profile (null when it has none).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIASketchBasedShape_METHODS(M) M(KVOISpecObject_var, GetProfile, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIASketchBasedShape, KVOBaseUnknown)
