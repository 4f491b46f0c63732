#pragma once
// Marker: a mirror of a body's whole result (late type "Mirror").
#include "KVOInterface.h"

#define KVOIPrtMirror_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtMirror, KVOBaseUnknown)
