#pragma once
// A split of geometry (late type "HYXSplit"): its main input is the element it cuts, and it consumes
// the element it cuts with as well, which it gives here (attribute "CuttingElement"); null when none.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIHYXSplit_METHODS(M) M(KVOISpecObject_var, GetCuttingElement, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXSplit, KVOBaseUnknown)
