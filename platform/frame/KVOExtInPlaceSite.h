#pragma once
// The adapter base of KVOInPlaceSite: it accepts every activation in place and answers 1 to each
// notice.
#include "KVOInPlaceSite.h"

class KVO_EXPORT KVOExtInPlaceSite : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtInPlaceSite();
  ~KVOExtInPlaceSite() override;

  virtual int CanInPlaceActivate() { return 1; }
  virtual int OnInPlaceActivate() { return 1; }
  virtual int OnInPlaceDeactivate() { return 1; }
  virtual int OnUIActivate() { return 1; }
  virtual int OnUIDeactivate() { return 1; }
};
