#pragma once
// The 3D visualisation of a product: a bag holding the rep of the part it shows (KVOPrdRootProduct), so
// that a pick in it decodes to the product, then into the part. Empty while it shows none.
#include "KVOExtIVisu.h"

class KVOPrdProductVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOPrdProductVisu() = default;
  KVORep* BuildRep() override;
};
