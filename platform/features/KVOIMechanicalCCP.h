#pragma once
// What the feature modeler knows of a feature that is copied or dragged: the features it takes as
// inputs, whether it may be dropped on a path, the direction it is built along, and its own copy
// answer (1 when it may be copied).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOMathVector.h"
#include "KVOPathElement.h"
#define KVOIMechanicalCCP_METHODS(M)                                         \
  M(HRESULT, GetInputs, (KVOListValKVOBaseUnknown_var & inputs), (inputs), ) \
  M(int, CanBeDroppedOn, (KVOPathElement * path), (path), )                  \
  M(HRESULT, GetDirection, (KVOMathVector & direction), (direction), )       \
  M(int, CanBeCopied, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalCCP, KVOBaseUnknown)
