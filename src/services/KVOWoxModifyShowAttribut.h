#pragma once
// The program's show-attribute refresh; everything it carries is the platform base's.
#include "KVOModifyShowAttribut.h"

class KVOWoxModifyShowAttribut : public KVOModifyShowAttribut {
  KVO_DECLARE_CLASS
 public:
  KVOWoxModifyShowAttribut(KVOBaseUnknown* object, KVOShowAttribut show, unsigned int undo,
                           unsigned int forcedWriting);
  ~KVOWoxModifyShowAttribut() override = default;

  KVOWoxModifyShowAttribut* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
