#pragma once
// A refresh of the solids shown under an object.
#include "KVOWoxModifyChildren.h"

class KVOWoxModifySolid : public KVOWoxModifyChildren {
  KVO_DECLARE_CLASS
 public:
  KVOWoxModifySolid(const KVOBaseUnknown* object, KVOWoxChildrenType type);
  ~KVOWoxModifySolid() override = default;

  KVOWoxModifySolid* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
