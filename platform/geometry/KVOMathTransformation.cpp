/*
 * Builds, composes, applies and inverts affine transformations. The factories start from the
 * identity and fill in one part, while ApplyToVector does the matrix product that points, planes,
 * composition and inversion reuse.
 */
#include "KVOMathTransformation.h"

#include <cmath>

KVOMathTransformation KVOMathTransformation::Translation(const KVOMathPoint& t) {
  KVOMathTransformation r;
  r.t = t;
  return r;
}

KVOMathTransformation KVOMathTransformation::Rotation(const KVOMathPoint& axis, double angle) {
  KVOMathTransformation r;
  double n = axis.Norm();
  // A zero axis defines no rotation, so the identity is returned.
  if (n == 0.0) return r;
  double x = axis.x / n, y = axis.y / n, z = axis.z / n, c = std::cos(angle), s = std::sin(angle), k = 1 - c;
  // The axis-angle formula, right-handed: a quarter turn about z takes (1, 0, 0) to (0, 1, 0).
  double v[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                    {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                    {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = v[i][j];
  return r;
}

KVOMathPoint KVOMathTransformation::ApplyToVector(const KVOMathPoint& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

KVOMathPoint KVOMathTransformation::Apply(const KVOMathPoint& p) const {
  return ApplyToVector(p) + t;
}

KVOMathTransformation KVOMathTransformation::operator*(const KVOMathTransformation& b) const {
  KVOMathTransformation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r.m[i][j] = 0;
      for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * b.m[k][j];
    }
  // a(b(p)) moves b's translation through all of a, matrix and translation, hence Apply rather
  // than ApplyToVector.
  r.t = Apply(b.t);
  return r;
}

bool KVOMathTransformation::IsIdentity() const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (m[i][j] != (i == j ? 1.0 : 0.0)) return false;
  return t == KVOMathPoint();
}

KVOMathPlane KVOMathTransformation::Apply(const KVOMathPlane& plane) const {
  return KVOMathPlane(Apply(plane.origin), ApplyToVector(plane.first), ApplyToVector(plane.second));
}

HRESULT KVOMathTransformation::Inverse(KVOMathTransformation& inverse) const {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // The limit is absolute: a uniform scale of 1e-5 has determinant 1e-15 and is refused.
  if (std::fabs(det) < 1e-12) return E_FAIL;
  KVOMathTransformation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The cofactor of (j, i), over the determinant.
      const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
      // Cyclic indices already carry the cofactor's sign, so no alternating factor is needed.
      r.m[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
    }
  // From q = M·p + t follows p = M⁻¹·q - M⁻¹·t, so r.m must be complete before this step.
  r.t = r.ApplyToVector(t) * -1.0;
  // Writing last lets the caller pass this same object as the result.
  inverse = r;
  return S_OK;
}
