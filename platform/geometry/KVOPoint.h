#pragma once
// A point: its position.
#include "KVOGeometry.h"
#include "KVOInterface.h"

#define KVOPoint_METHODS(M) M(KVOMathPoint, GetMathPoint, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOPoint, KVOGeometry)
