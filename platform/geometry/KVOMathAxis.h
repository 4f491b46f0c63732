#pragma once
// An axis system: an origin and three directions.
#include "KVOMathPoint.h"
#include "KVOTypes.h"

class KVOMathAxis {
 public:
  KVOMathAxis() = default;
  KVOMathAxis(const KVOMathPoint& origin, const KVOMathPoint& u, const KVOMathPoint& v, const KVOMathPoint& w)
      : origin(origin), first(u), second(v), third(w) {}

  void GetDirections(KVOMathPoint& u, KVOMathPoint& v, KVOMathPoint& w) const {
    u = first, v = second, w = third;
  }
  // E_FAIL, the axis unchanged, when the three do not span space (one is zero, or they lie in a plane).
  HRESULT SetDirections(const KVOMathPoint& u, const KVOMathPoint& v, const KVOMathPoint& w);

  KVOMathPoint origin, first{1, 0, 0}, second{0, 1, 0}, third{0, 0, 1};
};
