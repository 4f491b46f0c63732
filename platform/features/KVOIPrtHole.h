#pragma once
// A hole: the sketch that positions it (null when it has none).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtHole_METHODS(M) M(KVOISpecObject_var, GetSketch, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtHole, KVOBaseUnknown)
