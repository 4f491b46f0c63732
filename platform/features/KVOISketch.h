#pragma once
// Marker: a sketch.
#include "KVOInterface.h"

#define KVOISketch_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISketch, KVOBaseUnknown)
