#pragma once
// The client of a part's idle subscription. Its flag tells an idle call that comes late that the
// part's model events are gone.
#include "KVOCommand.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPartIdleCommand : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartIdleCommand() : KVOCommand(nullptr, KVOString()) {}
  ~KVOMechPartIdleCommand() override = default;

  int IsBeingDeleted() const { return _beingDeleted; }
  void SetBeingDeleted() { _beingDeleted = 1; }

 private:
  int _beingDeleted = 0;
};
