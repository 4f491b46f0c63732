#pragma once
// The base of everything an event carries. Notifications are components: whoever makes one releases it.
#include "KVOBaseUnknown.h"

class KVONotification : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVONotification() = default;
  ~KVONotification() override = default;
};
