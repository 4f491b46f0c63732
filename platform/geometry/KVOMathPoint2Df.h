#pragma once
// A point of a plane in single precision: a pixel of a support, for one.
class KVOMathPoint2Df {
 public:
  KVOMathPoint2Df() = default;
  KVOMathPoint2Df(float x, float y) : x(x), y(y) {}
  float x = 0.f, y = 0.f;
};
