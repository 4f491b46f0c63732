#pragma once
// Topology of results.
#include "KVOBaseUnknown.h"

class KVOMfTopoServices {
 public:
  // The lowest dimension of the domains of a body (or of a feature's result): 3 for a volume, 2 for
  // surfaces, 1 for wires, 0 for points; -1 when there is no body or it has no cell.
  static int GetLowDimension(KVOBaseUnknown* body);
  // The persistent tag of a cell or other geometry; 0 for anything else.
  static unsigned GetTag(KVOBaseUnknown* cell);
};
