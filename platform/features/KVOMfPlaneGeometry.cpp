/*
 * Keeps a plane as nine numeric attributes on its feature. Set lets through only what Spans
 * accepts and writes three triples, which Get reads back under the same prefixes.
 */
#include "KVOMfPlaneGeometry.h"

#include <cmath>

#include "KVOSpecFeature.h"

namespace {
bool IsFinite(const KVOMathPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void Write(KVOSpecFeature* f, const char* prefix, const KVOMathPoint& p) {
  const std::string name(prefix);
  f->SetDoubleAttr(name + "X", p.x);
  f->SetDoubleAttr(name + "Y", p.y);
  f->SetDoubleAttr(name + "Z", p.z);
}

KVOMathPoint Read(const KVOSpecFeature* f, const char* prefix, const KVOMathPoint& otherwise) {
  const std::string name(prefix);
  return {f->GetDoubleAttr(name + "X", otherwise.x), f->GetDoubleAttr(name + "Y", otherwise.y),
          f->GetDoubleAttr(name + "Z", otherwise.z)};
}
}  // namespace

bool KVOMfPlaneGeometry::Spans(const KVOMathPlane& g) {
  const KVOMathPoint n = g.GetNormal();
  // A zero normal tells of directions that are zero or parallel. The normal is tested for being
  // finite as well, because large finite directions can overflow when multiplied.
  return IsFinite(g.origin) && IsFinite(g.first) && IsFinite(g.second) && IsFinite(n) &&
         n.x * n.x + n.y * n.y + n.z * n.z != 0;
}

bool KVOMfPlaneGeometry::Set(KVOSpecFeature* plane, const KVOMathPlane& g) {
  if (!plane || !Spans(g)) return false;
  Write(plane, "", g.origin);
  Write(plane, "U", g.first);
  Write(plane, "V", g.second);
  return true;
}

KVOMathPlane KVOMfPlaneGeometry::Get(const KVOSpecFeature* plane) {
  KVOMathPlane g;
  if (!plane) return g;
  g.origin = Read(plane, "", {0, 0, 0});
  // The directions of a new KVOMathPlane stand in for each coordinate that is missing.
  g.first = Read(plane, "U", g.first);
  g.second = Read(plane, "V", g.second);
  return g;
}
