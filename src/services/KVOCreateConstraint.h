#pragma once
// A constraint was created on the object. The child is not kept alive: the part may hold this refresh
// until the next idle moment, so the child is followed weakly and reads as null once it is gone.
#include "KVOBaseUnknown_WR.h"
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOCreateConstraint : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOCreateConstraint(KVOBaseUnknown* object, KVOBaseUnknown* child);
  KVOCreateConstraint(const KVOCreateConstraint& other) = default;
  ~KVOCreateConstraint() override = default;

  KVOCreateConstraint* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  // No reference is added; null once the child is gone.
  KVOBaseUnknown* GetChild() const { return _child.Raw(); }

 private:
  KVOBaseUnknown_WR _child;
};
