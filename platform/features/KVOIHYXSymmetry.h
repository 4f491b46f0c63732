#pragma once
// Marker: a symmetry.
#include "KVOInterface.h"

#define KVOIHYXSymmetry_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXSymmetry, KVOBaseUnknown)
