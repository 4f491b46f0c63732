#include "KVO4x4Matrix.h"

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

bool KVO4x4Matrix::IsIdentity() const {
  return *this == KVO4x4Matrix();
}

bool KVO4x4Matrix::operator==(const KVO4x4Matrix& other) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (_m[r][c] != other._m[r][c]) return false;
  return true;
}

KVO4x4Matrix KVO4x4Matrix::operator*(const KVO4x4Matrix& inner) const {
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
