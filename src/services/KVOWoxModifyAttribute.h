#pragma once
// A refresh of the graphic attributes of an object or of some of its children.
#include "KVOWoxModifyChildren.h"

class KVOWoxModifyAttribute : public KVOWoxModifyChildren {
  KVO_DECLARE_CLASS
 public:
  KVOWoxModifyAttribute(const KVOBaseUnknown* object, KVOWoxChildrenType type);
  ~KVOWoxModifyAttribute() override = default;

  KVOWoxModifyAttribute* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
