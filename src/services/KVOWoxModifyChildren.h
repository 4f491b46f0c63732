#pragma once
// A refresh of some children of an object, chosen by the children type.
#include "KVOWoxChildrenType.h"
#include "KVOWoxModify.h"

class KVOWoxModifyChildren : public KVOWoxModify {
  KVO_DECLARE_CLASS
 public:
  KVOWoxModifyChildren(const KVOBaseUnknown* object, KVOWoxChildrenType type);
  ~KVOWoxModifyChildren() override = default;

  KVOWoxModifyChildren* Clone() const override;
  // Rewrites a buffered refresh.
  void SetChildrenType(KVOWoxChildrenType type) { _childrenType = type; }
  KVOWoxChildrenType GetChildrenType() const { return _childrenType; }

 private:
  KVOWoxChildrenType _childrenType;
};
