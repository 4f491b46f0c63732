#pragma once
// The 3D visualisation of a topological cell: one leaf, a face as a surfacic rep, an edge as a line
// rep, a vertex as a point rep, identified by the cell and carrying its display identifier. A body's
// rep makes its own leaves with the same builder, so that colouring a face of one body leaves the
// bodies sharing that cell untouched.
#include "KVOExtIVisu.h"

class KVOCell;

class KVOGeoCellVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOGeoCellVisu() = default;
  KVORep* BuildRep() override;

  // A new leaf for the cell, held by nobody yet (whoever adopts it holds it); null for a null cell.
  static KVORep* MakeCellRep(KVOCell* cell);
  // The geometry type a leaf of that dimension is coloured by: mesh for faces, edge for edges, point
  // for vertices.
  static int GeomTypeOfDimension(int dimension);
};
