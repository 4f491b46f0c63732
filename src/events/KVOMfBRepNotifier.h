#pragma once
// The notifier of B-Rep features: a modified face-colour feature sends its colour again to the faces it
// designates in the representative of the feature it colours.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMfBRepNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMfBRepNotifier() = default;
  ~KVOMfBRepNotifier() override = default;

  // A colour feature's geometry or inputs: its colours sent again, 0. Anything else: the base reaction.
  HRESULT IAmModified(const KVOQXModify& kind);
  // 1 for a colour feature, whatever could be sent; 0 for any other B-Rep feature. A platform error
  // while listing the faces ends the sending; any other exception leaves it.
  int SendColorProperties();
};
