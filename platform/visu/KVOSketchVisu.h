#pragma once
// The 3D visualisation of a sketch, which its own sketcher draws: a bag holding the rep of the sketch's
// result, its wire of edges and vertices (see KVOGeoBodyVisu). Empty while the sketch has no result; the
// rep is rebuilt when the sketch's result is another than the one it shows.
#include "KVOBaseUnknown_WR.h"
#include "KVOExtIVisu.h"

class KVOSketchVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOSketchVisu() = default;
  KVORep* BuildRep() override;
  KVORep* GiveRep() override;

 private:
  KVOBaseUnknown* Result();
  KVOBaseUnknown_WR _shown;  // the result the rep shows
};
