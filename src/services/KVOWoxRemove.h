#pragma once
// A child was removed from under the father; the refresh keeps the child alive.
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxRemove : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOWoxRemove(KVOBaseUnknown* father, KVOBaseUnknown* child);
  ~KVOWoxRemove() override = default;

  KVOWoxRemove* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  KVOBaseUnknown_var GetChild() const { return _child; }

 private:
  KVOBaseUnknown_var _child;
};
