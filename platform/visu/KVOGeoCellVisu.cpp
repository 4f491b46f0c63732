#include "KVOGeoCellVisu.h"

#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOCell.h"
#include "KVOI3DGeoVisu.h"
#include "KVOPlane.h"
#include "KVOSurfacicRep.h"

KVO_IMPLEMENT_EXTENSION(KVOGeoCellVisu, DataExtension, KVOExtIVisu, "KVOGeoCell")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOGeoCellVisu)

namespace {
// The symbol vertices are drawn with.
constexpr int kVertexSymbol = 3;

// The stand-in keeps no surface mesh: a face is drawn as the rectangle of its box across the box's two
// longest sides, through the middle of the third, in two triangles turned so that their normal goes the
// way of the face's plane, when it has one. Nothing for a box without area.
void MeshOfBox(KVOSurfacicRep& rep, const double e[6], KVOBaseUnknown* support) {
  const double size[3] = {e[1] - e[0], e[3] - e[2], e[5] - e[4]};
  int thin = 2;
  for (int axis = 1; axis >= 0; --axis)
    if (size[axis] < size[thin]) thin = axis;
  const int i = thin == 0 ? 1 : 0, j = thin == 2 ? 1 : 2;
  if (size[i] <= 0 || size[j] <= 0) return;
  std::vector<float> vertices;
  for (int corner : {0, 1, 3, 2}) {  // around the rectangle
    float at[3];
    at[thin] = float((e[2 * thin] + e[2 * thin + 1]) / 2);
    at[i] = float(e[2 * i + (corner & 1)]);
    at[j] = float(e[2 * j + (corner >> 1)]);
    vertices.insert(vertices.end(), at, at + 3);
  }
  // The triangles as listed turn about i × j: +x, -y or +z across the thin side.
  std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
  KVOPlane_var plane(support);
  const double along = plane ? (thin == 0   ? plane->GetMathPlane().GetNormal().x
                                : thin == 1 ? -plane->GetMathPlane().GetNormal().y
                                            : plane->GetMathPlane().GetNormal().z)
                             : 1.0;
  if (along < 0) triangles = {0, 2, 1, 0, 3, 2};
  rep.SetMesh(std::move(vertices), std::move(triangles));
}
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
    case 2: {
      auto* face = new KVOSurfacicRep(static_cast<int>(cell->GetBraskId()));
      MeshOfBox(*face, e, cell->GetSupport().get());
      rep = face;
      break;
    }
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
