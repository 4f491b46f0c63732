#pragma once
// A sketch: the object it is linked to (a sketch copied with a link keeps its source in the attribute
// "Link"), or null; and its state, 1 when it holds nothing (no profile, its "Size" 0 or missing, and no
// element or constraint under it), 0 otherwise.
#include "KVOInterface.h"

#define KVOISketch_METHODS(M)                    \
  M(KVOBaseUnknown_var, GetSketchLink, (), (), ) \
  M(int, GetState, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISketch, KVOBaseUnknown)
