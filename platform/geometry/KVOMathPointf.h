#pragma once
// A point in single precision, as the display takes it.
#include "KVOMathPoint.h"

class KVOMathPointf {
 public:
  KVOMathPointf() = default;
  KVOMathPointf(float x, float y, float z) : x(x), y(y), z(z) {}
  explicit KVOMathPointf(const KVOMathPoint& p)
      : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)), z(static_cast<float>(p.z)) {}
  float x = 0.f, y = 0.f, z = 0.f;
};
