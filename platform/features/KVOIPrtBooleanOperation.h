#pragma once
// A boolean operation: op 1 the body it operates (its operand).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtBooleanOperation_METHODS(M)         \
  M(KVOISpecObject_var, GetOperatedBody, (), (), ) \
  M(HRESULT, SetOperatedBody, (KVOISpecObject * body), (body), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtBooleanOperation, KVOBaseUnknown)
