#pragma once
// A refresh of a temporary colour; it always concerns children of type 0.
#include "KVOWoxModifyAttribute.h"

class KVOWoxModifyTemporaryColor : public KVOWoxModifyAttribute {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxModifyTemporaryColor(const KVOBaseUnknown* object);
  ~KVOWoxModifyTemporaryColor() override = default;

  KVOWoxModifyTemporaryColor* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
