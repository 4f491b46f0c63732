#pragma once
// The object changed: its reps are rebuilt. The interface and mode say what changed (passed through).
#include "KVOModelEntityNotification.h"

class KVOModify : public KVOModelEntityNotification {
  KVO_DECLARE_CLASS
 public:
  KVOModify* Clone() const override { return new KVOModify(*this); }
  explicit KVOModify(KVOBaseUnknown* object = nullptr, const IID& iid = IID_KVOBaseUnknown, int mode = 0)
      : KVOModelEntityNotification(object), _iid(iid), _mode(mode) {}
  const IID& GetInterfaceIID() const { return _iid; }
  int GetMode() const { return _mode; }

 private:
  IID _iid;
  int _mode;
};
