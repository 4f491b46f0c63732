#pragma once
// A sketch: the object it is linked to (a sketch copied with a link keeps its source in the attribute
// "Link"), or null.
#include "KVOInterface.h"

#define KVOISketch_METHODS(M) M(KVOBaseUnknown_var, GetSketchLink, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISketch, KVOBaseUnknown)
