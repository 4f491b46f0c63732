#pragma once
// The part container: its part, its geometric container, and the object that stands in for it as an
// alternate context (null when none was given).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtContainer_METHODS(M)                      \
  M(KVOISpecObject_var, GetPart, (), (), )               \
  M(KVOBaseUnknown_var, GetGeometricContainer, (), (), ) \
  M(KVOBaseUnknown_var, GetAlternateContext, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtContainer, KVOBaseUnknown)
