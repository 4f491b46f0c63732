#pragma once
// The copy, cut and delete rules of mechanical features ("MechanicalFeature"), as the adaptor gives them.
#include "KVOMechFeatCCPableAdaptor.h"

class KVOMechFeatCCPable : public KVOMechFeatCCPableAdaptor {
  KVO_DECLARE_CLASS
 public:
  KVOMechFeatCCPable() = default;
  ~KVOMechFeatCCPable() override = default;
};
