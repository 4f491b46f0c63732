#pragma once
// Marker: a pattern.
#include "KVOInterface.h"

#define KVOIPrtPattern_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtPattern, KVOBaseUnknown)
