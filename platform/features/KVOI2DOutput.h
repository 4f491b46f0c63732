#pragma once
// Marker: what a sketch gives out as 3D geometry.
#include "KVOInterface.h"

#define KVOI2DOutput_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI2DOutput, KVOBaseUnknown)
