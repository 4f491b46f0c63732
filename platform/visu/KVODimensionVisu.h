#pragma once
// The 3D visualisation of a constraint, which the sketcher draws as a dimension: here a bag without
// children that stands for the dimension in the scene.
#include "KVOExtIVisu.h"

class KVODimensionVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVODimensionVisu() = default;
  KVORep* BuildRep() override;
};
