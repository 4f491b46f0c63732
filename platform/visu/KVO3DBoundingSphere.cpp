/*
 * Copies three floats from center, which must not be null; the radius is stored unchecked.
 */
#include "KVO3DBoundingSphere.h"

KVO3DBoundingSphere::KVO3DBoundingSphere(const float center[3], float radius) : _radius(radius) {
  for (int i = 0; i < 3; ++i) _center[i] = center[i];
}
