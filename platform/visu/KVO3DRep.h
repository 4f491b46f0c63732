#pragma once
// The base of reps placed in 3D space.
#include "KVORep.h"

class KVO3DRep : public KVORep {
  KVO_DECLARE_CLASS
 public:
  int IsA3DRep() const override { return 1; }
};
