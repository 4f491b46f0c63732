/*
 * Stores a point with its symbol and prints both with colour and thickness.
 */
#include "KVO3DPointRep.h"

#include <cstdio>

KVO_IMPLEMENT_CLASS(KVO3DPointRep, Implementation, KVO3DRep)

KVO3DPointRep::KVO3DPointRep(const float point[3], int symbol) : _symbol(symbol) {
  // A null point is placed at the origin, so the coordinates are defined before they are printed
  // or bounded.
  for (int i = 0; i < 3; ++i) _point[i] = point ? point[i] : 0.0f;
}

std::string KVO3DPointRep::DescribeGeometry() const {
  char text[120];
  std::snprintf(text, sizeof text, "point=(%g %g %g) symbol=%d color=%d thickness=%d", _point[0], _point[1],
                _point[2], _symbol, _colorIndex, _thickness);
  return text;
}
