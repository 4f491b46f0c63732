#pragma once
// Constraint reps of a geometrical element are to be added to (bit 0 set) or removed from a body's rep.
#include "KVOBaseUnknown_WR.h"
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"
#include "KVOZukConstraintMode.h"

class KVOAppendConstraint : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOAppendConstraint(KVOBaseUnknown* object, const KVOBaseUnknown_var& element, KVOZukConstraintMode mode);
  ~KVOAppendConstraint() override = default;

  KVOAppendConstraint* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  KVOBaseUnknown_var GetGeometricalElement() const { return _element.Get(); }
  KVOZukConstraintMode GetConstraintMode() const { return _mode; }
  std::string DescribeArguments() const override;

 private:
  KVOBaseUnknown_WR _element;
  KVOZukConstraintMode _mode;
};
