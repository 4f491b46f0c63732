#pragma once
// Marker: a feature that answers it is never shown.
#include "KVOInterface.h"

#define KVOIMfNoShowMarker_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfNoShowMarker, KVOBaseUnknown)
