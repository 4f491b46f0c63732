#pragma once
// The part container: its part and its geometric container.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtContainer_METHODS(M)        \
  M(KVOISpecObject_var, GetPart, (), (), ) \
  M(KVOBaseUnknown_var, GetGeometricContainer, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtContainer, KVOBaseUnknown)
