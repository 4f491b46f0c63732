/*
 * Declares a notification that adds no fields to its base: its class alone tells receivers what
 * happened to the object.
 */
#pragma once
// A constraint was appended under the object.
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxAppendConstraint : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxAppendConstraint(const KVOBaseUnknown* object);
  ~KVOWoxAppendConstraint() override = default;

  KVOWoxAppendConstraint* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
