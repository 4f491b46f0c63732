#pragma once
// A leaf rep of one face.
#include "KVO3DRep.h"

class KVOSurfacicRep : public KVO3DRep {
  KVO_DECLARE_CLASS
 public:
  KVOSurfacicRep() = default;
  // The face's cell identifier becomes the rep's geometric identifier.
  explicit KVOSurfacicRep(int cellId) { SetBraskId(cellId); }
};
