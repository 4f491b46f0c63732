#pragma once
// A refresh to be delivered at once, on the object given.
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxModifyNow : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxModifyNow(const KVOBaseUnknown* object);
  ~KVOWoxModifyNow() override = default;

  KVOWoxModifyNow* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
