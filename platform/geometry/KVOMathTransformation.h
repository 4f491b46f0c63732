#pragma once
// A rigid or affine transformation: a 3x3 matrix and a translation, applied as M·p + t.
#include "KVOMathPlane.h"
#include "KVOMathPoint.h"
#include "KVOTypes.h"

class KVOMathTransformation {
 public:
  KVOMathTransformation() = default;
  static KVOMathTransformation Translation(const KVOMathPoint& t);
  // Rotation about an axis through the origin; the angle is in radians.
  static KVOMathTransformation Rotation(const KVOMathPoint& axis, double angle);

  KVOMathPoint Apply(const KVOMathPoint& p) const;
  KVOMathPoint ApplyToVector(const KVOMathPoint& v) const;
  // The plane's origin moved as a point, its directions as vectors.
  KVOMathPlane Apply(const KVOMathPlane& plane) const;
  // E_FAIL, inverse untouched, when the matrix cannot be inverted.
  HRESULT Inverse(KVOMathTransformation& inverse) const;
  // (a * b) applies b first, then a.
  KVOMathTransformation operator*(const KVOMathTransformation& b) const;
  bool IsIdentity() const;

  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  KVOMathPoint t;
};
