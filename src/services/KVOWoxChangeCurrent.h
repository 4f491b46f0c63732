#pragma once
// The current feature changed at this object.
#include "KVOWoxModify.h"

class KVOWoxChangeCurrent : public KVOWoxModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxChangeCurrent(const KVOBaseUnknown* object);
  ~KVOWoxChangeCurrent() override = default;

  KVOWoxChangeCurrent* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
