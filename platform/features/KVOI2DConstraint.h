#pragma once
// Marker: a constraint between elements of a sketch.
#include "KVOInterface.h"

#define KVOI2DConstraint_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI2DConstraint, KVOBaseUnknown)
