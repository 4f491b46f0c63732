#pragma once
// While it lives, what the visualisation manager delivers to the object's visualisation for that
// identifier goes to the visualisation given here, without asking the object for it again: one who
// delivers several notifications to one object in a row (a refresh inside its transaction) asks once.
// Targets nest; each holds its visualisation until it ends.
#include "KVOIID.h"

class KVOBaseUnknown;
class KVOIVisu;

class KVODeliveryTarget {
 public:
  KVODeliveryTarget(KVOBaseUnknown* object, const IID& iid, KVOIVisu* visu);
  ~KVODeliveryTarget();
  KVODeliveryTarget(const KVODeliveryTarget&) = delete;
  KVODeliveryTarget& operator=(const KVODeliveryTarget&) = delete;

  // The visualisation a living target gives for the object and identifier, with one reference for the
  // caller; null when none does.
  static KVOIVisu* Find(KVOBaseUnknown* object, const IID& iid);

 private:
  KVOBaseUnknown* _identity;
  IID _iid;
  KVOIVisu* _visu;
  KVODeliveryTarget* _outer;
};
