#pragma once
// A notification of a viewer, with the event that tells what happened in it (held).
#include "KVOHandle.h"
#include "KVONotification.h"

class KVOVueNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  KVOVueNotification() = default;
  ~KVOVueNotification() override = default;

  // No reference added.
  KVOBaseUnknown* GetDataNotification() const { return _data.get(); }
  // Held; null forgets it.
  void SetDataNotification(KVOBaseUnknown* data) { _data = data; }

 private:
  KVOBaseUnknown_var _data;
};
