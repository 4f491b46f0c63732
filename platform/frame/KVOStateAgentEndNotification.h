#pragma once
// Sent by a state command that ends to the state commands holding it as a dialog agent: end type 0 when
// it ended normally (its output is then set), 1 when it was cancelled.
#include "KVONotification.h"

class KVOStateAgentEndNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVOStateAgentEndNotification(int endType) : _endType(endType) {}
  ~KVOStateAgentEndNotification() override = default;
  int GetEndType() const { return _endType; }

 private:
  int _endType;
};
