#pragma once
// The 3D site of an object activated in place: where the object stands in its top document.
#include "KVOInterface.h"
#include "KVOMathTransformation.h"

#define KVOInPlace3DSite_METHODS(M)                      \
  M(KVOMathTransformation, GetModelMatrix, (), (), )     \
  M(KVOMathTransformation, GetLocalTransfo, (), (), )    \
  M(KVOMathTransformation, ComputeModelMatrix, (), (), ) \
  M(int, CanDrawBoundingBox, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOInPlace3DSite, KVOBaseUnknown)
