#pragma once
// A placement: three column vectors of the rotation part and a translation (single precision).
#include "KVOMathPointf.h"

class KVO4x4Matrix {
 public:
  KVO4x4Matrix();  // identity
  KVO4x4Matrix(const float column1[3], const float column2[3], const float column3[3],
               const float translation[3]);
  // The rotation by the rotation vector (its length the angle in radians, its direction the axis)
  // about the axis through center, then the translation.
  KVO4x4Matrix(const KVOMathPointf& translation, const KVOMathPointf& rotation, const KVOMathPointf& center);
  // row and column from 0 to 3; the last row is (0, 0, 0, 1).
  float Get(int row, int column) const { return _m[row][column]; }
  bool IsIdentity() const;
  bool operator==(const KVO4x4Matrix& other) const;
  // This placement after inner: (this * inner) applied to p is this applied to inner applied to p.
  KVO4x4Matrix operator*(const KVO4x4Matrix& inner) const;
  KVOMathPointf Apply(const KVOMathPointf& p) const;

 private:
  float _m[4][4];
};
