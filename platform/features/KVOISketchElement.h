#pragma once
// An element of a sketch: the sketch it lies in (its nearest father that is a sketch; E_FAIL and null
// when it lies in none).
#include "KVOISketch.h"
#include "KVOInterface.h"

#define KVOISketchElement_METHODS(M) M(HRESULT, GetSketch, (KVOISketch_var & sketch), (sketch), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISketchElement, KVOBaseUnknown)
