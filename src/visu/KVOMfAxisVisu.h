#pragma once
// The rep of an axis feature: a long line through the axis, as long as the diagonal of the result of
// the feature that carries it.
#include "KVOExtIVisu.h"

class KVO_EXPORT KVOMfAxisVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // Null when the feature is no line.
  KVORep* BuildRep() override;
};
