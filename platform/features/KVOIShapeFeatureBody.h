#pragma once
// A shape feature: the result it works on (its main input), or null.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIShapeFeatureBody_METHODS(M) M(KVOISpecObject_var, GetResultIN, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIShapeFeatureBody, KVOBaseUnknown)
