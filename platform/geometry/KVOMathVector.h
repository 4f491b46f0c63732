#pragma once
// A direction in double precision.
#include "KVOMathPoint.h"
#include "KVOTypes.h"

class KVOMathVector {
 public:
  KVOMathVector() = default;
  KVOMathVector(double x, double y, double z) : x(x), y(y), z(z) {}
  // The vector from the origin to p.
  explicit KVOMathVector(const KVOMathPoint& p) : x(p.x), y(p.y), z(p.z) {}
  KVOMathPoint AsPoint() const { return {x, y, z}; }

  KVOMathVector operator+(const KVOMathVector& o) const { return {x + o.x, y + o.y, z + o.z}; }
  KVOMathVector operator-(const KVOMathVector& o) const { return {x - o.x, y - o.y, z - o.z}; }
  KVOMathVector operator*(double s) const { return {x * s, y * s, z * s}; }
  bool operator==(const KVOMathVector& o) const { return x == o.x && y == o.y && z == o.z; }

  double Dot(const KVOMathVector& o) const { return x * o.x + y * o.y + z * o.z; }
  KVOMathVector Cross(const KVOMathVector& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double Norm() const;
  // To length 1; a zero vector has no direction: E_FAIL, and it stays as it is.
  HRESULT Normalize();
  // 1 when the two lie along one line (either way), within tolerance of the sine of their angle. A
  // zero vector is parallel to every vector, as its cross product with any is zero.
  int IsParallel(const KVOMathVector& o, double tolerance = 1e-9) const;
  // The angle between them in radians, from 0 to pi; 0 when either is zero.
  double AngleTo(const KVOMathVector& o) const;

  double x = 0.0, y = 0.0, z = 0.0;
};
