#pragma once
// Marker: a split of a body by a surface (late type "Split").
#include "KVOInterface.h"

#define KVOISuSplit_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISuSplit, KVOBaseUnknown)
