/*
 * Builds a cross symbol in a fixed colour from the coordinates of a point object. The caller
 * receives a newly allocated rep.
 */
#include "KVOPointImplVisu.h"

#include "KVO3DPointRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOMathPointf.h"
#include "KVOPoint.h"

KVO_IMPLEMENT_EXTENSION(KVOPointImplVisu, DataExtension, KVOExtIVisu, "KVOExtremityImpl")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOPointImplVisu)

namespace {
constexpr int kCrossSymbol = 1;
constexpr int kPointColorIndex = 254;
}  // namespace

KVORep* KVOPointImplVisu::BuildRep() {
  KVOPoint_var point(GetVisuObject());
  if (!point) return nullptr;
  // The rep takes single-precision coordinates, so the model's point is converted first.
  const KVOMathPointf p(point->GetMathPoint());
  const float xyz[3] = {p.x, p.y, p.z};
  auto* rep = new KVO3DPointRep(xyz, kCrossSymbol);
  rep->SetColor(kPointColorIndex);
  return rep;
}
