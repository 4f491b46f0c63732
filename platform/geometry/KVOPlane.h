/*
 * Declares the interface through which a geometry yields its KVOMathPlane.
 */
#pragma once
// A plane.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOMathPlane.h"

#define KVOPlane_METHODS(M) M(KVOMathPlane, GetMathPlane, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOPlane, KVOGeometry)
