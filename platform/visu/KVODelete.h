#pragma once
// The object goes: its reps are forgotten.
#include "KVOModelEntityNotification.h"

class KVODelete : public KVOModelEntityNotification {
  KVO_DECLARE_CLASS
 public:
  KVODelete* Clone() const override { return new KVODelete(*this); }
  explicit KVODelete(KVOBaseUnknown* object = nullptr) : KVOModelEntityNotification(object) {}
};
