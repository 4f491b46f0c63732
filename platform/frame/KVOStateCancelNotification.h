#pragma once
// Tells a state command why it is cancelled: type 0 when it reached its own cancel state, type 1 when
// something outside it (the frame, another command) ends it.
#include "KVONotification.h"

class KVOStateCancelNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVOStateCancelNotification(int type) : _type(type) {}
  ~KVOStateCancelNotification() override = default;
  int GetType() const { return _type; }

 private:
  int _type;
};
