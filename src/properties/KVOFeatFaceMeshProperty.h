#pragma once
// The mesh graphic properties of B-Rep face features.
#include "KVOExtIMeshGraphicProperties.h"

class KVO_EXPORT KVOFeatFaceMeshProperty : public KVOExtIMeshGraphicProperties {
  KVO_DECLARE_CLASS
};
