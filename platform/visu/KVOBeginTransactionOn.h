#pragma once
// A batch of notifications on the object starts.
#include "KVOModelEntityNotification.h"

class KVOBeginTransactionOn : public KVOModelEntityNotification {
  KVO_DECLARE_CLASS
 public:
  KVOBeginTransactionOn* Clone() const override { return new KVOBeginTransactionOn(*this); }
  explicit KVOBeginTransactionOn(KVOBaseUnknown* object = nullptr) : KVOModelEntityNotification(object) {}
};
