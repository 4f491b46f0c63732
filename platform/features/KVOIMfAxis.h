#pragma once
// An axis designated on a result (the axis of a face of revolution): its origin and unit direction.
#include "KVOInterface.h"
#include "KVOMathPoint.h"

#define KVOIMfAxis_METHODS(M) \
  M(HRESULT, GetAxis, (KVOMathPoint & origin, KVOMathPoint & direction), (origin, direction), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfAxis, KVOBaseUnknown)
