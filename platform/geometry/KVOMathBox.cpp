/*
 * Grows an axis-aligned box point by point and answers overlap and distance queries on it. The
 * _empty flag decides whether the stored corners mean anything, so each query settles the empty
 * case before it uses them.
 */
#include "KVOMathBox.h"

#include <algorithm>
#include <limits>

KVOMathBox::KVOMathBox(const KVOMathPoint& low, const KVOMathPoint& high) {
  // The points may be opposite corners in any order: (5, 0, 0) and (1, 2, 3) give low (1, 0, 0)
  // and high (5, 2, 3).
  AddInPlace(low);
  AddInPlace(high);
}

void KVOMathBox::AddInPlace(const KVOMathPoint& p) {
  if (_empty) {
    // The first point replaces both corners; merging it with their initial zeros would pull the
    // origin into the box.
    _low = _high = p;
    _empty = false;
    return;
  }
  _low = {std::min(_low.x, p.x), std::min(_low.y, p.y), std::min(_low.z, p.z)};
  _high = {std::max(_high.x, p.x), std::max(_high.y, p.y), std::max(_high.z, p.z)};
}

void KVOMathBox::AddInPlace(const KVOMathBox& other) {
  if (other._empty) return;
  AddInPlace(other._low);
  AddInPlace(other._high);
}

void KVOMathBox::GetExtremities(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin,
                                double& zmax) const {
  KVOMathPoint l = GetLow(), h = GetHigh();
  xmin = l.x, xmax = h.x, ymin = l.y, ymax = h.y, zmin = l.z, zmax = h.z;
}

bool KVOMathBox::GetCorners(KVOMathPoint corners[8]) const {
  if (_empty) return false;
  // Bits 0, 1 and 2 of i pick the high x, y and z: corner 5 is high x, low y, high z.
  for (int i = 0; i < 8; ++i)
    corners[i] = {i & 1 ? _high.x : _low.x, i & 2 ? _high.y : _low.y, i & 4 ? _high.z : _low.z};
  return true;
}

int KVOMathBox::IsIntersecting(const KVOMathPlane& plane) const {
  KVOMathPoint corners[8];
  if (!GetCorners(corners)) return 0;
  const KVOMathPoint n = plane.GetNormal();
  // The plane meets the box when the corners do not all lie strictly on one side.
  bool below = false, above = false;
  for (const KVOMathPoint& c : corners) {
    const KVOMathPoint d = c - plane.origin;
    // Only the sign counts, so the normal need not have length 1. A corner on the plane sets both
    // flags, so touching counts as meeting.
    const double side = d.x * n.x + d.y * n.y + d.z * n.z;
    below = below || side <= 0;
    above = above || side >= 0;
  }
  return below && above ? 1 : 0;
}

int KVOMathBox::IsIntersecting(const KVOMathBox& other, double tolerance) const {
  if (_empty || other._empty) return 0;
  return _low.x <= other._high.x + tolerance && other._low.x <= _high.x + tolerance &&
                 _low.y <= other._high.y + tolerance && other._low.y <= _high.y + tolerance &&
                 _low.z <= other._high.z + tolerance && other._low.z <= _high.z + tolerance
             ? 1
             : 0;
}

double KVOMathBox::SquareDistanceTo(const KVOMathPoint& p) const {
  if (_empty) return std::numeric_limits<double>::infinity();
  // Along one axis, with the box from 0 to 10, 13 gives 3, -2 gives 2 and 4 gives 0.
  auto gap = [](double v, double lo, double hi) { return v < lo ? lo - v : v > hi ? v - hi : 0.0; };
  const double dx = gap(p.x, _low.x, _high.x), dy = gap(p.y, _low.y, _high.y), dz = gap(p.z, _low.z, _high.z);
  return dx * dx + dy * dy + dz * dz;
}
