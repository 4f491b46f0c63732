#pragma once
// A feature of a part: its part.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIMechanicalFeature_METHODS(M) M(KVOISpecObject_var, GetPart, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalFeature, KVOBaseUnknown)
