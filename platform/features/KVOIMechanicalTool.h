#pragma once
// A solid body: the operation that operates it, its shape features in order, the feature hidden in
// its place, the feature that represents it (null when none), the feature it is linked to (a body
// copied with a link keeps its source in the attribute "Link"; null when none) and its result solid
// (null when it has none). Its first shape feature, and its result feature: the last shape feature,
// whose result is the body's (each null when the body has no shape feature).
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIMechanicalTool_METHODS(M)                                                   \
  M(KVOISpecObject_var, GetOperation, (), (), )                                         \
  M(HRESULT, GetShapeFeatures, (KVOListValKVOISpecObject_var & features), (features), ) \
  M(KVOISpecObject_var, GetElementForNoShow, (), (), )                                  \
  M(KVOISpecObject_var, GetVisuRepresentative, (), (), )                                \
  M(KVOISpecObject_var, GetLink, (), (), )                                              \
  M(KVOISpecObject_var, GetResultSolid, (), (), )                                       \
  M(KVOISpecObject_var, GetFirstShapeFeature, (), (), )                                 \
  M(KVOISpecObject_var, GetResultFeature, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalTool, KVOBaseUnknown)
