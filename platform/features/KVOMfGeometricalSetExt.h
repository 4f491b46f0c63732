#pragma once
// Geometrical sets ("HYXTool"): those that keep no order answer KVOIDruGeometricalSet, the ordered ones
// KVOIDruOrderedGeometricalSet.
#include "KVOIDruGeometricalSet.h"
#include "KVOIDruOrderedGeometricalSet.h"
#include "KVOMfExtension.h"

class KVOMfGeometricalSetExt : public KVOIDruGeometricalSet,
                               public KVOIDruOrderedGeometricalSet,
                               public KVOMfExtension {
  KVO_DECLARE_CLASS
};
