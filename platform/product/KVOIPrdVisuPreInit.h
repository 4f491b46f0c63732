#pragma once
// Pre-initialisation of a product's visualisation; the program implements it.
#include "KVOInterface.h"

#define KVOIPrdVisuPreInit_METHODS(M) M(int, PreInit, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrdVisuPreInit, KVOBaseUnknown)
