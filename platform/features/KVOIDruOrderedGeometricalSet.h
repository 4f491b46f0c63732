#pragma once
// An ordered geometrical set (the type test of such sets).
#include "KVOInterface.h"

#define KVOIDruOrderedGeometricalSet_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruOrderedGeometricalSet, KVOBaseUnknown)
