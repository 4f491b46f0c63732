#include "KVOMathVector.h"

#include <cmath>

double KVOMathVector::Norm() const {
  return std::sqrt(x * x + y * y + z * z);
}

HRESULT KVOMathVector::Normalize() {
  double n = Norm();
  if (n == 0.0) return E_FAIL;
  x /= n, y /= n, z /= n;
  return S_OK;
}

int KVOMathVector::IsParallel(const KVOMathVector& o, double tolerance) const {
  double scale = Norm() * o.Norm();
  return Cross(o).Norm() <= tolerance * scale ? 1 : 0;
}

double KVOMathVector::AngleTo(const KVOMathVector& o) const {
  // atan2 keeps its precision near 0 and pi, where acos of the cosine loses it.
  return std::atan2(Cross(o).Norm(), Dot(o));
}
