#pragma once
// A feature of a part: its part, and its owner, the feature that holds it (null for the part itself).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIMechanicalFeature_METHODS(M)   \
  M(KVOISpecObject_var, GetPart, (), (), ) \
  M(KVOISpecObject_var, GetOwner, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalFeature, KVOBaseUnknown)
