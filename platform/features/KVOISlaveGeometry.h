#pragma once
// Geometry slaved to a master element: op 1 answers 0 when the element is not a slave.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOISlaveGeometry_METHODS(M) \
  M(int, IsSlave, (), (), )          \
  M(KVOISpecObject_var, GetMaster, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISlaveGeometry, KVOBaseUnknown)
