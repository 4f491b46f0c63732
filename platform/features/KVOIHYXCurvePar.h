#pragma once
// A curve parallel to another: the one element it is built on, the curve it follows (attribute
// "Curve"); E_FAIL and null when that is gone.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIHYXCurvePar_METHODS(M) M(HRESULT, GetElement, (KVOISpecObject_var & element), (element), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXCurvePar, KVOBaseUnknown)
