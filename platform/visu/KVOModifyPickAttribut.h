#pragma once
// Whether the object can be picked changed: 1 it can, 0 it cannot.
#include "KVOModify.h"

class KVOModifyPickAttribut : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOModifyPickAttribut* Clone() const override { return new KVOModifyPickAttribut(*this); }
  explicit KVOModifyPickAttribut(KVOBaseUnknown* object = nullptr, int pick = 1)
      : KVOModify(object), _pick(pick) {}
  int GetPickAttribut() const { return _pick; }
  std::string DescribeArguments() const override { return "pick " + std::to_string(_pick); }

 private:
  int _pick;
};
