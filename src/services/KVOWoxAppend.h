#pragma once
// A child was appended under the father; the refresh keeps the child alive.
#include "KVOModify.h"
#include "KVOWoxRefreshObject.h"

class KVOWoxAppend : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOWoxAppend(KVOBaseUnknown* father, KVOBaseUnknown* child);
  ~KVOWoxAppend() override = default;

  KVOWoxAppend* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  KVOBaseUnknown_var GetChild() const { return _child; }

 private:
  KVOBaseUnknown_var _child;
};
