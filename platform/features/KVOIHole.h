#pragma once
// Marker: a hole.
#include "KVOInterface.h"

#define KVOIHole_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHole, KVOBaseUnknown)
