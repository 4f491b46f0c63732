#pragma once
// A sketch: the object it is linked to (a sketch copied with a link keeps its source in the attribute
// "Link"), or null; and its state, 1 when it holds nothing (no profile, its "Size" 0 or missing, and no
// element or constraint under it), 0 otherwise; and where it lies in space: its origin and its first and
// second directions, from its reals "OriginX" to "OriginZ", "HX" to "HZ" and "VX" to "VZ", by default
// the origin and the x and y axes (the directions as stored, not made unit).
#include "KVOInterface.h"
#include "KVOMathPoint.h"
#include "KVOMathVector.h"

#define KVOISketch_METHODS(M)                                                                    \
  M(KVOBaseUnknown_var, GetSketchLink, (), (), )                                                 \
  M(int, GetState, (), (), )                                                                     \
  M(HRESULT, GetAbsolutePosition, (KVOMathPoint & origin, KVOMathVector & h, KVOMathVector & v), \
    (origin, h, v), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISketch, KVOBaseUnknown)
