/*
 * Turns a viewpoint into a frame of sight, up and right directions plus one pixel scale, all
 * worked out in the constructor. Project then needs only dot products against that frame, and a
 * division by depth when conic.
 */
#include "KVOViewProjection.h"

#include <algorithm>
#include <cmath>

#include "KVO3DViewpoint.h"

namespace {
double Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
void Cross(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}
// False, v untouched, for a zero or unbounded vector.
bool Unit(double v[3]) {
  double l = std::sqrt(Dot(v, v));
  if (!(l > 0) || !std::isfinite(l)) return false;
  for (int i = 0; i < 3; ++i) v[i] /= l;
  return true;
}
void From(const KVOMathPointf& p, double out[3]) {
  out[0] = p.x, out[1] = p.y, out[2] = p.z;
}
}  // namespace

KVOViewProjection::KVOViewProjection(const KVO3DViewpoint& viewpoint, double width, double height)
    : _w(width), _h(height) {
  From(viewpoint.GetOrigin(), _eye);
  From(viewpoint.GetSightDirection(), _forward);
  if (!Unit(_forward)) _forward[0] = 0, _forward[1] = 0, _forward[2] = -1;
  double up[3];
  From(viewpoint.GetUpDirection(), up);
  const double along = Dot(up, _forward);
  for (int i = 0; i < 3; ++i) _up[i] = up[i] - _forward[i] * along;
  // An up direction parallel to the sight leaves nothing once its part along the sight is removed.
  // The z axis, or x when the sight is itself close to z, then gives a perpendicular.
  if (!Unit(_up)) {
    const double other[3] = {std::abs(_forward[2]) < 0.9 ? 0.0 : 1.0, 0.0,
                             std::abs(_forward[2]) < 0.9 ? 1.0 : 0.0};
    Cross(_forward, other, _up);
    Unit(_up);
  }
  Cross(_forward, _up, _right);
  _conic = viewpoint.GetProjectionType() == KVO3DViewpoint::Conic;
  const double side = std::min(_w, _h);
  if (_conic) {
    const double angle = std::clamp(static_cast<double>(viewpoint.GetAngle()), 1.0, 179.0) * M_PI / 180;
    // Pixels per unit at depth 1: a side of 480 and an angle of 90 degrees give 240 / tan 45 =
    // 240.
    _scale = side / 2 / std::tan(angle / 2);
  } else {
    const double zoom = viewpoint.GetZoom();
    // Pixels per model unit: a side of 480 and a zoom of 0.5 give 120, so 4 units fill the side.
    _scale = side * (zoom > 0 && std::isfinite(zoom) ? zoom : 1) / 2;
  }
}

bool KVOViewProjection::Project(double px, double py, double pz, double& x, double& y, double& depth) const {
  const double d[3] = {px - _eye[0], py - _eye[1], pz - _eye[2]};
  depth = Dot(d, _forward);
  double u = Dot(d, _right), v = Dot(d, _up);
  if (_conic) {
    // Refused before the division, which would blow up at the eye and mirror what lies behind it.
    if (depth <= 1e-6) return false;
    u /= depth, v /= depth;
  }
  x = _w / 2.0 + u * _scale;
  y = _h / 2.0 - v * _scale;
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(depth);
}

void KVOViewProjection::GetSight(double& x, double& y, double& z) const {
  x = _forward[0], y = _forward[1], z = _forward[2];
}
