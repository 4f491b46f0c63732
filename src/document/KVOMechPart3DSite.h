#pragma once
// The 3D site of a part: where the part stands is where the current editor places what it edits.
#include "KVOExtInPlace3DSite.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPart3DSite : public KVOExtInPlace3DSite {
  KVO_DECLARE_CLASS
 public:
  KVOMechPart3DSite() = default;
  ~KVOMechPart3DSite() override = default;
};
