#pragma once
// The geometry of a plane feature ("GSMPlane"): its origin (attributes "X", "Y", "Z") and the two
// directions that span it ("UX".."UZ", "VX".."VZ"; (1, 0, 0) and (0, 1, 0) when a plane has none).
#include "KVOMathPlane.h"

class KVOSpecFeature;

class KVOMfPlaneGeometry {
 public:
  // Whether the geometry spans a plane: finite, with directions neither zero nor parallel.
  static bool Spans(const KVOMathPlane& geometry);
  // False, nothing written, for a null plane or a geometry that spans none.
  static bool Set(KVOSpecFeature* plane, const KVOMathPlane& geometry);
  static KVOMathPlane Get(const KVOSpecFeature* plane);
};
