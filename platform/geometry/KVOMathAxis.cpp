#include "KVOMathAxis.h"

#include <cmath>

HRESULT KVOMathAxis::SetDirections(const KVOMathPoint& u, const KVOMathPoint& v, const KVOMathPoint& w) {
  // The triple product measures the volume they span, against the product of their lengths.
  const double volume =
      u.x * (v.y * w.z - v.z * w.y) - u.y * (v.x * w.z - v.z * w.x) + u.z * (v.x * w.y - v.y * w.x);
  const double scale = u.Norm() * v.Norm() * w.Norm();
  if (scale == 0.0 || std::fabs(volume) <= 1e-9 * scale) return E_FAIL;
  first = u, second = v, third = w;
  return S_OK;
}
