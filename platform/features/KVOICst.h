#pragma once
// Marker: a constraint.
#include "KVOInterface.h"

#define KVOICst_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICst, KVOBaseUnknown)
