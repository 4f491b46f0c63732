#pragma once
// The in-place site of a part or shape document: it accepts every activation and answers 1 to each
// notice.
#include "KVOInPlaceSite.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPartSite : public KVOInPlaceSite {
  KVO_DECLARE_CLASS
 public:
  KVOPartSite() = default;
  ~KVOPartSite() override = default;

  int CanInPlaceActivate() override { return 1; }
  int OnInPlaceActivate() override { return 1; }
  int OnInPlaceDeactivate() override { return 1; }
  int OnUIActivate() override { return 1; }
  int OnUIDeactivate() override { return 1; }
};
