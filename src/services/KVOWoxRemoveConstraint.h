#pragma once
// A constraint was removed from under the object.
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxRemoveConstraint : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxRemoveConstraint(const KVOBaseUnknown* object);
  ~KVOWoxRemoveConstraint() override = default;

  KVOWoxRemoveConstraint* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
