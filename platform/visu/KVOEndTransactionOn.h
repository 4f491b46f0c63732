#pragma once
// The batch of notifications on the object ends.
#include "KVOModelEntityNotification.h"

class KVOEndTransactionOn : public KVOModelEntityNotification {
  KVO_DECLARE_CLASS
 public:
  KVOEndTransactionOn* Clone() const override { return new KVOEndTransactionOn(*this); }
  explicit KVOEndTransactionOn(KVOBaseUnknown* object = nullptr) : KVOModelEntityNotification(object) {}
};
