#pragma once
// A plane: an origin and two directions; the normal is their cross product.
#include "KVOMathPoint.h"

class KVOMathPlane {
 public:
  KVOMathPlane() = default;
  KVOMathPlane(const KVOMathPoint& origin, const KVOMathPoint& u, const KVOMathPoint& v)
      : origin(origin), first(u), second(v) {}
  KVOMathPoint GetNormal() const {
    return {first.y * second.z - first.z * second.y, first.z * second.x - first.x * second.z,
            first.x * second.y - first.y * second.x};
  }
  KVOMathPoint origin, first{1, 0, 0}, second{0, 1, 0};
};
