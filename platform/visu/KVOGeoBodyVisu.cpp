/*
 * Draws a body as a bag of leaves, one for each cell of dimension 0 to 2, and carries paths, picks
 * and attribute changes between the body and those leaves. BuildRep makes the leaves through
 * KVOGeoCellVisu, which marks each with its cell and display identifier. BuildCellPath later finds
 * a leaf by the cell's identity, while ApplyToLeaves selects by geometry type and display
 * identifier. A rep without children has no leaves to search, so each of these methods treats it
 * apart.
 */
#include "KVOGeoBodyVisu.h"

#include <vector>

#include "KVO3DBagRep.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOGeoCellVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOModifyVisProperties.h"
#include "KVOPathElement.h"
#include "KVOPickPath.h"
#include "KVORepPath.h"

KVO_IMPLEMENT_EXTENSION(KVOGeoBodyVisu, DataExtension, KVOExtIVisu, "KVOGeoBody")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOGeoBodyVisu)

namespace {
// The geometry type of a leaf of the body's bag, or -1 for a rep that is not one of its cells.
int LeafGeomType(KVORep* leaf) {
  // The identificator gives back the cell that MakeCellRep stored; its dimension then decides the
  // type, so 2 gives mesh, 1 edge and 0 point.
  KVOCell_var cell(leaf ? leaf->GetIdentificator().GetId() : nullptr);
  return cell ? KVOGeoCellVisu::GeomTypeOfDimension(cell->GetDimension()) : -1;
}

bool Reaches(int geomType, int leafType) {
  if (geomType == KVOVPGlobalType) return true;
  // No leaf has the line type, as cells yield only mesh, edge or point; line values therefore go
  // to the edges.
  if (geomType == KVOVPLine) return leafType == KVOVPEdge;
  return geomType == leafType;
}
}  // namespace

KVORep* KVOGeoBodyVisu::BuildRep() {
  KVOBody_var body(GetVisuObject());
  if (!body) return nullptr;
  auto* bag = new KVO3DBagRep;
  KVOListValKVOBaseUnknown_var cells;
  body->GetAllCells(cells, -1);
  // Faces, then edges, then vertices: the order a viewer draws and picks them in. Each cell is read
  // once; the list holds them while they wait.
  std::vector<KVOCell*> byDimension[3];
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    const int dimension = cell ? cell->GetDimension() : -1;
    // The index 2 - dimension puts faces in slot 0, edges in slot 1 and vertices in slot 2. Null
    // cells and those of dimension 3 get no leaf.
    if (dimension >= 0 && dimension <= 2) byDimension[2 - dimension].push_back(cell.get());
  }
  for (const std::vector<KVOCell*>& dimension : byDimension)
    for (KVOCell* cell : dimension) bag->AddChild(KVOGeoCellVisu::MakeCellRep(cell));
  return bag;
}

HRESULT KVOGeoBodyVisu::BuildCellPath(const KVOPathElement& path, KVORepPath& reps) {
  // GiveRep builds or refreshes the bag first, so the leaves compared below are the current ones.
  KVORep* bag = GiveRep();
  if (!bag) return E_FAIL;
  // A path that reached the body's rep already goes on from it.
  if (reps.GetLowestRep() != bag) reps.AddRep(bag);
  KVOPathElement walk(path);
  // The search moves a position inside the path, so it runs on a copy and the caller's path stays
  // as it was.
  walk.FindElement(GetVisuObject());
  KVOCell_var cell(walk.NextChildElement());
  // A body drawn as one leaf shows each of its cells through it.
  if (!cell || !bag->GetChildren()) return S_OK;
  const KVOListPtrKVORep* leaves = bag->GetChildren();
  for (KVORep* leaf : leaves ? *leaves : KVOListPtrKVORep()) {
    if (!leaf) break;
    // Identities are compared, not raw pointers, because one object can be reached through
    // different interface pointers.
    if (KVOIdentityOf(leaf->GetIdentificator().GetId()) != KVOIdentityOf(cell.get())) continue;
    reps.AddRep(leaf);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT KVOGeoBodyVisu::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  KVORep* lowest = pick.GetLowestRep();
  // GetHeldRep is used because decoding must compare with the rep that was picked, not trigger a
  // rebuild of it.
  if (!lowest || lowest != GetHeldRep() || lowest->GetChildren() || !pick.HasIntersection())
    return KVOExtIVisu::DecodeGraphic(pick, path);
  KVOBody_var body(GetVisuObject());
  if (!body) return KVOExtIVisu::DecodeGraphic(pick, path);
  // The body is added before the search, so a point outside every face box still gives a path
  // ending on the body, with S_OK.
  path.AddChildElement(GetVisuObject());
  const KVOMathPointf& at = pick.GetIntersection();
  // The tolerance of a point met on a face's plane.
  constexpr double kTolerance = 1e-6;
  KVOListValKVOBaseUnknown_var cells;
  body->GetAllCells(cells, -1);
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    if (!cell || cell->GetDimension() != 2) continue;
    KVOMathBox box;
    cell->GetBoundingBox(box);
    double e[6] = {0, 0, 0, 0, 0, 0};
    box.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
    const double p[3] = {at.x, at.y, at.z};
    bool inside = true;
    // The extremities come in pairs, minimum then maximum, for x, y and z. A flat face at z = 2
    // has both z bounds at 2, so a point at z = 2.0000005 passes only thanks to the tolerance, and
    // one at 2.00001 is rejected.
    for (int axis = 0; axis < 3; ++axis)
      inside = inside && p[axis] >= e[2 * axis] - kTolerance && p[axis] <= e[2 * axis + 1] + kTolerance;
    if (!inside) continue;
    path.AddChildElement(cell.get());
    break;
  }
  return S_OK;
}

HRESULT KVOGeoBodyVisu::BuildRepPath(const KVOPathElement& path, KVORepPath& reps) {
  return BuildCellPath(path, reps);
}

// Highlighting uses the same path as display, so it lands on the bag's own leaf and not on a rep
// the cell may have itself.
HRESULT KVOGeoBodyVisu::BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) {
  return BuildCellPath(path, reps);
}

// Returns 0 for a null rep or one without children, which leaves the callers to deal with the rep
// itself.
int KVOGeoBodyVisu::ApplyToLeaves(KVORep* bag, int geomType, KVOVisPropertyType type,
                                  const KVOVisPropertiesValues& values, int cellId) {
  const KVOListPtrKVORep* leaves = bag ? bag->GetChildren() : nullptr;
  if (!leaves) return 0;
  int changed = 0;
  for (KVORep* leaf : *leaves) {
    if (!leaf) break;
    const int leafType = LeafGeomType(leaf);
    if (leafType < 0 || !Reaches(geomType, leafType)) continue;
    if (cellId != 0 && leaf->GetBraskId() != cellId) continue;
    // A leaf keeps its attributes under its own geometry type, whichever type reached it.
    leaf->SetGraphicAttribute(leafType, type, values);
    ++changed;
  }
  return changed;
}

int KVOGeoBodyVisu::ModifyRep(const KVONotification& notification) {
  auto* change = dynamic_cast<const KVOModifyVisProperties*>(&notification);
  if (!change) return KVOExtIVisu::ModifyRep(notification);
  KVORep* bag = GetRep();
  if (!bag) return 0;
  KVOPathElement path(change->GetPathElement());
  path.InitToLeafElement();
  // Reading backwards from the leaf end, the first element returned is the last of the path. When
  // it is not a cell, the change is for the whole body.
  KVOCell_var cell(path.NextFatherElement());
  const int geom = change->GetGeomType();
  if (!cell) {
    // The bag keeps what it was given too, as the adapter does for any rep.
    bag->SetGraphicAttribute(geom, change->GetPropertyType(), change->GetValues());
    ApplyToLeaves(bag, geom, change->GetPropertyType(), change->GetValues(), 0);
    // The answer is 1 even if no leaf had a matching type, since the bag itself has changed.
    return 1;
  }
  // Both type and identifier must match: an edge property sent with a path ending on a face
  // reaches no leaf and gives 0.
  return ApplyToLeaves(bag, geom, change->GetPropertyType(), change->GetValues(),
                       static_cast<int>(cell->GetBraskId())) > 0
             ? 1
             : 0;
}

// This and the four overrides below work alike: the leaves are changed first, then the adapter
// handles the rep given. The count of leaves is dropped, so the result is the adapter's alone.
HRESULT KVOGeoBodyVisu::SetMeshGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                KVOVisPropertiesValues& values) {
  ApplyToLeaves(rep, KVOVPMesh, type, values, 0);
  return KVOExtIVisu::SetMeshGraphicAttribute(rep, type, values);
}
HRESULT KVOGeoBodyVisu::SetEdgeGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                KVOVisPropertiesValues& values) {
  ApplyToLeaves(rep, KVOVPEdge, type, values, 0);
  return KVOExtIVisu::SetEdgeGraphicAttribute(rep, type, values);
}
HRESULT KVOGeoBodyVisu::SetLineGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                KVOVisPropertiesValues& values) {
  // The edge leaves store these values under KVOVPEdge, just as for an edge call.
  ApplyToLeaves(rep, KVOVPLine, type, values, 0);
  return KVOExtIVisu::SetLineGraphicAttribute(rep, type, values);
}
HRESULT KVOGeoBodyVisu::SetPointGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                 KVOVisPropertiesValues& values) {
  ApplyToLeaves(rep, KVOVPPoint, type, values, 0);
  return KVOExtIVisu::SetPointGraphicAttribute(rep, type, values);
}
HRESULT KVOGeoBodyVisu::SetGlobalGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                  KVOVisPropertiesValues& values) {
  // One global call is stored as mesh on faces, edge on edges and point on vertices.
  ApplyToLeaves(rep, KVOVPGlobalType, type, values, 0);
  return KVOExtIVisu::SetGlobalGraphicAttribute(rep, type, values);
}
