/*
 * Builds placements and combines them, with the rotation part in the first three columns and the
 * translation in the fourth. The constructors that take arguments start from the identity and
 * write just the top three rows, so the last row stays (0, 0, 0, 1). Apply depends on that: it
 * leaves the last row out and does not divide by a fourth coordinate.
 */
#include "KVO4x4Matrix.h"

#include <cmath>

KVO4x4Matrix::KVO4x4Matrix() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) _m[r][c] = r == c ? 1.0f : 0.0f;
}

KVO4x4Matrix::KVO4x4Matrix(const float column1[3], const float column2[3], const float column3[3],
                           const float translation[3])
    : KVO4x4Matrix() {
  const float* columns[4] = {column1, column2, column3, translation};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) _m[r][c] = columns[c][r];
}

KVO4x4Matrix::KVO4x4Matrix(const KVOMathPointf& translation, const KVOMathPointf& rotation,
                           const KVOMathPointf& center)
    : KVO4x4Matrix() {
  const double x = rotation.x, y = rotation.y, z = rotation.z;
  const double angle = std::sqrt(x * x + y * y + z * z);
  // A zero vector has no axis to divide out; the rotation part then stays the identity set by the
  // delegated constructor.
  if (angle > 0) {
    const double a[3] = {x / angle, y / angle, z / angle}, c = std::cos(angle), s = std::sin(angle),
                 t = 1 - c;
    const double r[3][3] = {{t * a[0] * a[0] + c, t * a[0] * a[1] - s * a[2], t * a[0] * a[2] + s * a[1]},
                            {t * a[0] * a[1] + s * a[2], t * a[1] * a[1] + c, t * a[1] * a[2] - s * a[0]},
                            {t * a[0] * a[2] - s * a[1], t * a[1] * a[2] + s * a[0], t * a[2] * a[2] + c}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) _m[i][j] = static_cast<float>(r[i][j]);
  }
  // p -> R (p - center) + center + translation
  const float o[3] = {center.x, center.y, center.z}, d[3] = {translation.x, translation.y, translation.z};
  // Reads the rotation part, so it must come after the loop above. A quarter turn about z with
  // center (1, 0, 0) and no translation gives the column (1, -1, 0), and (2, 0, 0) goes to (1, 1,
  // 0).
  for (int i = 0; i < 3; ++i) _m[i][3] = o[i] + d[i] - (_m[i][0] * o[0] + _m[i][1] * o[1] + _m[i][2] * o[2]);
}

bool KVO4x4Matrix::IsIdentity() const {
  // The comparison is exact, without tolerance: a placement that rounding left slightly off the
  // identity does not count as one.
  return *this == KVO4x4Matrix();
}

bool KVO4x4Matrix::operator==(const KVO4x4Matrix& other) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (_m[r][c] != other._m[r][c]) return false;
  return true;
}

KVO4x4Matrix KVO4x4Matrix::operator*(const KVO4x4Matrix& inner) const {
  // The product is built apart from both operands, so a matrix can be multiplied by itself.
  KVO4x4Matrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += _m[i][k] * inner._m[k][j];
      r._m[i][j] = v;
    }
  return r;
}

KVOMathPointf KVO4x4Matrix::Apply(const KVOMathPointf& p) const {
  auto row = [&](int i) { return _m[i][0] * p.x + _m[i][1] * p.y + _m[i][2] * p.z + _m[i][3]; };
  return {row(0), row(1), row(2)};
}
