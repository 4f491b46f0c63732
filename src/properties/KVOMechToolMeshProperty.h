#pragma once
// The mesh graphic properties of bodies and geometrical sets.
#include "KVOExtIMeshGraphicProperties.h"

class KVO_EXPORT KVOMechToolMeshProperty : public KVOExtIMeshGraphicProperties {
  KVO_DECLARE_CLASS
};
