#pragma once
// Topology of results.
#include "KVOBaseUnknown.h"
#include "KVOCell.h"
#include "KVOFace.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOMfTopoServices {
 public:
  // The lowest dimension of the domains of a body (or of a feature's result): 3 for a volume, 2 for
  // surfaces, 1 for wires, 0 for points; -1 when there is no body or it has no cell.
  static int GetLowDimension(KVOBaseUnknown* body);
  // The persistent tag of a cell or other geometry; 0 for anything else.
  static unsigned GetTag(KVOBaseUnknown* cell);
  // The edge where two faces meet: an edge of the body given, or else of a body that made one of the
  // faces, that lies on both; null when they do not meet (or are the same face, or are not faces).
  static KVOCell_var GetCommonEdge(KVOFace* first, KVOFace* second, KVOBaseUnknown* body = nullptr);
  // The cells one dimension up that the cell lies on, in the body it was made in, in that body's order:
  // the faces an edge bounds, the edges that end at a vertex; none for a face.
  static void GetBoundedCells(KVOCell* cell, KVOListValKVOBaseUnknown_var& bounded);
};
