#pragma once
// The object's vis properties are to be read again; a negative type is not show-related.
#include "KVOModify.h"

class KVOModifyReloadVisProperties : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOModifyReloadVisProperties* Clone() const override { return new KVOModifyReloadVisProperties(*this); }
  explicit KVOModifyReloadVisProperties(KVOBaseUnknown* object = nullptr, int type = -1)
      : KVOModify(object), _type(type) {}
  int GetType() const { return _type; }

 private:
  int _type;
};
