#pragma once
// The rep of the extremity of a face: a point symbol at the point.
#include "KVOExtIVisu.h"

class KVO_EXPORT KVOPointImplVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // Null when the object is no point.
  KVORep* BuildRep() override;
};
