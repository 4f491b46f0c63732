/*
 * Stores a segment's coordinates and prints them with its colour and thickness.
 */
#include "KVO3DLineRep.h"

#include <cstdio>

KVO_IMPLEMENT_CLASS(KVO3DLineRep, Implementation, KVO3DRep)

KVO3DLineRep::KVO3DLineRep(const float points[6]) {
  // Null points give a segment collapsed at the origin, so no coordinate stays uninitialised.
  for (int i = 0; i < 6; ++i) _points[i] = points ? points[i] : 0.0f;
}

std::string KVO3DLineRep::DescribeGeometry() const {
  char text[160];
  std::snprintf(text, sizeof text, "line=(%g %g %g)-(%g %g %g) color=%d thickness=%d", _points[0], _points[1],
                _points[2], _points[3], _points[4], _points[5], _colorIndex, _thickness);
  return text;
}
