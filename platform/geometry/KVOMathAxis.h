#pragma once
// An axis system: an origin and three directions.
#include "KVOMathPoint.h"

class KVOMathAxis {
 public:
  KVOMathAxis() = default;
  KVOMathAxis(const KVOMathPoint& origin, const KVOMathPoint& u, const KVOMathPoint& v, const KVOMathPoint& w)
      : origin(origin), first(u), second(v), third(w) {}
  KVOMathPoint origin, first{1, 0, 0}, second{0, 1, 0}, third{0, 0, 1};
};
