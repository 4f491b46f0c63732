#pragma once
// The constraint reps of a body are to be added to its rep (mode 0) or removed from it (any other mode).
#include "KVOModify.h"

class KVOAppendToolConstraint : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOAppendToolConstraint(KVOBaseUnknown* object, int mode);
  ~KVOAppendToolConstraint() override = default;

  KVOAppendToolConstraint* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  int GetMode() const { return _mode; }

 private:
  int _mode;
};
