#pragma once
// A refresh of an object's representation. The family compares itself by class, object and interface
// identifier only, which is what lets the part keep one refresh per object when it merges.
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxModify : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxModify(const KVOBaseUnknown* object);
  ~KVOWoxModify() override = default;

  KVOWoxModify* Clone() const override;
  // 1 for the same class, the same object and the same interface identifier; nothing else counts.
  virtual int operator==(const KVOWoxModify& other) const;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
