#include "KVOGeoCellVisu.h"

#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOCell.h"
#include "KVOI3DGeoVisu.h"
#include "KVOSurfacicRep.h"

KVO_IMPLEMENT_EXTENSION(KVOGeoCellVisu, DataExtension, KVOExtIVisu, "KVOGeoCell")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOGeoCellVisu)

namespace {
// The symbol vertices are drawn with.
constexpr int kVertexSymbol = 3;
}  // namespace

int KVOGeoCellVisu::GeomTypeOfDimension(int dimension) {
  switch (dimension) {
    case 2:
      return KVOVPMesh;
    case 1:
      return KVOVPEdge;
    default:
      return KVOVPPoint;
  }
}

KVORep* KVOGeoCellVisu::MakeCellRep(KVOCell* cell) {
  if (!cell) return nullptr;
  KVOMathBox box;
  cell->GetBoundingBox(box);
  double e[6] = {0, 0, 0, 0, 0, 0};
  box.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
  KVORep* rep = nullptr;
  switch (cell->GetDimension()) {
    case 2:
      rep = new KVOSurfacicRep(static_cast<int>(cell->GetBraskId()));
      break;
    case 1: {
      // The stand-in keeps no curve: the edge is drawn across its box.
      const float points[6] = {float(e[0]), float(e[2]), float(e[4]), float(e[1]), float(e[3]), float(e[5])};
      rep = new KVO3DLineRep(points);
      break;
    }
    default: {
      const float point[3] = {float((e[0] + e[1]) / 2), float((e[2] + e[3]) / 2), float((e[4] + e[5]) / 2)};
      rep = new KVO3DPointRep(point, kVertexSymbol);
      break;
    }
  }
  rep->SetBraskId(static_cast<int>(cell->GetBraskId()));
  // Picks below a body rep decode down to the cell through its identificator.
  rep->SetNewId(cell);
  return rep;
}

KVORep* KVOGeoCellVisu::BuildRep() {
  KVOCell_var cell(GetVisuObject());
  return MakeCellRep(cell.get());
}
