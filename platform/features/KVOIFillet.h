#pragma once
// Marker: a fillet.
#include "KVOInterface.h"

#define KVOIFillet_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFillet, KVOBaseUnknown)
