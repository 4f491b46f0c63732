/*
 * Computes a rep's bounding sphere in two passes: drawn points and child spheres become balls in
 * the rep's own coordinates, then a box round the balls gives the centre and the farthest ball the
 * radius. The result encloses every ball but need not be the smallest such sphere.
 */
#include "KVO3DRep.h"

#include <algorithm>
#include <cmath>

KVO_IMPLEMENT_CLASS(KVO3DRep, Implementation, KVORep)

namespace {
float Distance(const float a[3], const float b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}
}  // namespace

void KVO3DRep::ComputeBoundingElement(int children) {
  struct Ball {
    float center[3];
    float radius;
  };
  std::vector<Ball> balls;
  std::vector<float> drawn;
  GetDrawnPoints(drawn);
  // Takes whole triples; one or two leftover floats are ignored.
  for (size_t i = 0; i + 2 < drawn.size(); i += 3)
    balls.push_back({{drawn[i], drawn[i + 1], drawn[i + 2]}, 0.f});
  if (const KVOListPtrKVORep* list = GetChildren()) {
    const KVO4x4Matrix placement = GetChildPlacement();
    for (KVORep* child : *list) {
      if (!child) break;
      // The child must be fitted before its sphere is read below, or the parent would use the old
      // one.
      if (children && child->IsA3DRep()) static_cast<KVO3DRep*>(child)->ComputeBoundingElement(children);
      const KVO3DBoundingSphere& sphere = child->GetBoundingElement();
      if (sphere.IsInfinite()) {
        KVO3DBoundingSphere infinite;
        infinite.SetInfinite();
        SetBoundingElement(infinite);
        return;
      }
      const float* c = sphere.GetCenter();
      if (sphere.GetRadius() < 0) continue;  // bounds nothing
      const KVOMathPointf at = placement.Apply(KVOMathPointf(c[0], c[1], c[2]));
      balls.push_back({{at.x, at.y, at.z}, sphere.GetRadius()});
    }
  }
  // These values stand when there are no balls, giving the sphere that bounds nothing.
  float center[3] = {0, 0, 0}, radius = -1;
  if (!balls.empty()) {
    radius = 0;
    float low[3], high[3];
    for (int k = 0; k < 3; ++k) low[k] = high[k] = balls[0].center[k];
    for (const Ball& b : balls)
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], b.center[k] - b.radius);
        high[k] = std::max(high[k], b.center[k] + b.radius);
      }
    // Balls at x = 0 with radius 1 and x = 10 with radius 3 span -1 to 13: the centre is 6 and the
    // radius max(6 + 1, 4 + 3) = 7.
    for (int k = 0; k < 3; ++k) center[k] = (low[k] + high[k]) / 2;
    for (const Ball& b : balls) radius = std::max(radius, Distance(center, b.center) + b.radius);
  }
  SetBoundingElement(KVO3DBoundingSphere(center, radius));
}
