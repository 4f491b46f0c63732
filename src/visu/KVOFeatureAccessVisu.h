#pragma once
// The visualisation of a feature access: the accessed feature's rep, taken from the rep of the
// container of the B-Rep object it is seen through, and hidden and shown as the access is.
#include "KVOIFeatureAccess.h"
#include "KVOSharedRepVisu.h"

class KVO_EXPORT KVOFeatureAccessVisu : public KVOSharedRepVisu<KVOIFeatureAccess> {
  KVO_DECLARE_CLASS
 public:
  // Hands the feature's sub-rep (naming context 2) to the feature's visualisation, which then stands in
  // its place under a single bag parent; the feature's rep, or null when there is no such sub-rep.
  KVORep* BuildRep() override;
  // The feature's rep. When it gives none while the access is hidden, the rep the feature holds goes
  // under the bag of the access's parent (once), hidden.
  KVORep* GiveRep() override;
};
