#pragma once
// A geometrical set that keeps no order (the type test of such sets).
#include "KVOInterface.h"

#define KVOIDruGeometricalSet_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruGeometricalSet, KVOBaseUnknown)
