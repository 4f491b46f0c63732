#include "KVOMathBox.h"

#include <algorithm>

KVOMathBox::KVOMathBox(const KVOMathPoint& low, const KVOMathPoint& high) {
  AddInPlace(low);
  AddInPlace(high);
}

void KVOMathBox::AddInPlace(const KVOMathPoint& p) {
  if (_empty) {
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
