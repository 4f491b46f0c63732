/*
 * Draws an axis as a finite segment centred on the line's origin. BuildRep collects the line and,
 * if the object gives B-Rep geometry, its box; BuildAxisRep works from these two alone.
 */
#include "KVOAxisImplVisu.h"

#include <cmath>

#include "KVO3DLineRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOLine.h"

KVO_IMPLEMENT_EXTENSION(KVOAxisImplVisu, DataExtension, KVOExtIVisu, "KVOAxisImpl")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOAxisImplVisu)

namespace {
constexpr float kUnmeasuredHalfLength = 1000000.0f;
constexpr int kAxisColorIndex = 254;
constexpr int kAxisThickness = 3;
}  // namespace

KVORep* KVOAxisImplVisu::BuildRep() {
  KVOLine_var line(GetVisuObject());
  if (!line) return nullptr;
  // Stays empty without an access or geometry, which selects the unmeasured length.
  KVOMathBox extent;
  if (KVOIBRepAccess_var access(GetVisuObject()); access)
    if (KVOGeometry_var geometry(access->GetGeometry()); geometry) geometry->GetBoundingBox(extent);
  return BuildAxisRep(*line, extent);
}

KVORep* KVOAxisImplVisu::BuildAxisRep(KVOLine& line, const KVOMathBox& extent) {
  double p[3], d[3];
  line.GetOrigin(p[0], p[1], p[2]);
  line.GetDirection(d[0], d[1], d[2]);
  // An empty box has no diagonal: measuring it would give a line of no length.
  float h = kUnmeasuredHalfLength;
  if (!extent.IsEmpty()) {
    double e[6];
    extent.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
    const double dx = e[1] - e[0], dy = e[3] - e[2], dz = e[5] - e[4];
    // A box of 6 by 8 by 0 has a diagonal of 10, so h is 5; with a unit direction the segment runs
    // from 5 before the origin to 5 after it.
    h = static_cast<float>(0.5 * std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  float points[6];
  for (int i = 0; i < 3; ++i) {
    points[i] = static_cast<float>(p[i] - h * d[i]);
    points[3 + i] = static_cast<float>(p[i] + h * d[i]);
  }
  auto* rep = new KVO3DLineRep(points);
  rep->SetColor(kAxisColorIndex);
  rep->SetThickness(kAxisThickness);
  KVO3DBoundingSphere bounds;
  // These bounds do not follow h, so changing the length leaves them as they are.
  bounds.SetInfinite();
  rep->SetBoundingElement(bounds);
  return rep;
}
