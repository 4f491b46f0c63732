#pragma once
// Marker: a feature federating others.
#include "KVOInterface.h"

#define KVOIFederate_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFederate, KVOBaseUnknown)
