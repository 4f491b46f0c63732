#pragma once
// The edge graphic properties of bodies and geometrical sets.
#include "KVOExtIEdgeGraphicProperties.h"

class KVO_EXPORT KVOMechToolEdgeProperty : public KVOExtIEdgeGraphicProperties {
  KVO_DECLARE_CLASS
};
