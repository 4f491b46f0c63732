#pragma once
// Properties of a shape feature: whether it works on an input result, and the features
// it uses (profiles, limits).
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIShapeFeatureProperties_METHODS(M) \
  M(int, HasInputResult, (), (), )            \
  M(HRESULT, GetUsedFeatures, (KVOListValKVOISpecObject_var & features), (features), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIShapeFeatureProperties, KVOBaseUnknown)
