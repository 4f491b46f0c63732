#pragma once
// A solid body: the operation that operates it, its shape features in order, the feature hidden in
// its place, and the feature that represents it (null when none).
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIMechanicalTool_METHODS(M)                                                   \
  M(KVOISpecObject_var, GetOperation, (), (), )                                         \
  M(HRESULT, GetShapeFeatures, (KVOListValKVOISpecObject_var & features), (features), ) \
  M(KVOISpecObject_var, GetElementForNoShow, (), (), )                                  \
  M(KVOISpecObject_var, GetVisuRepresentative, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalTool, KVOBaseUnknown)
