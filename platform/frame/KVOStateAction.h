#pragma once
// The action of a transition or the entry action of a state: a member of the state command.
#include "KVOStateCondition.h"

class KVOStateAction {
 public:
  explicit KVOStateAction(KVOStateMethod method, void* data = nullptr) : _method(method), _data(data) {}

  // True when there is nothing to run.
  bool Run(KVOStateCommand* command) const;

 private:
  KVOStateMethod _method;
  void* _data;
};
