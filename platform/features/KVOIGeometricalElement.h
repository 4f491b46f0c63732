#pragma once
// A feature with a result: its topological body, the feature that holds the result, and the
// naming-graph scope of that result (null when none).
#include "KVOBrpScope.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIGeometricalElement_METHODS(M)           \
  M(KVOBaseUnknown_var, GetBodyResult, (), (), )    \
  M(KVOISpecObject_var, GetResultFeature, (), (), ) \
  M(KVOClassHandle<KVOBrpScope>, GetBRepScope, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIGeometricalElement, KVOBaseUnknown)
