/*
 * Supplies the coordinate arithmetic that the boxes, planes and transformations build on; a
 * default point is the origin.
 */
#pragma once
// A point (or a vector) in double precision.
#include <cmath>

class KVOMathPoint {
 public:
  KVOMathPoint() = default;
  KVOMathPoint(double x, double y, double z) : x(x), y(y), z(z) {}
  KVOMathPoint operator+(const KVOMathPoint& o) const { return {x + o.x, y + o.y, z + o.z}; }
  KVOMathPoint operator-(const KVOMathPoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
  KVOMathPoint operator*(double s) const { return {x * s, y * s, z * s}; }
  // The comparison is exact, without tolerance, so results that differ by rounding are unequal.
  bool operator==(const KVOMathPoint& o) const { return x == o.x && y == o.y && z == o.z; }
  double Norm() const { return std::sqrt(x * x + y * y + z * z); }
  double x = 0.0, y = 0.0, z = 0.0;
};
