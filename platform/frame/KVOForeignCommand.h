#pragma once
// A command of a library that is not on this machine, made by the frame's headers for it: it does
// nothing, and ends as soon as it is activated. It is exclusive, so the command it replaces takes up
// again after it.
#include "KVOCommand.h"

class KVOForeignCommand : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOForeignCommand(const KVOString& argument);
  ~KVOForeignCommand() override;
  // The creation function the headers use.
  static KVOCommand* Create(KVOString* argument);

  const KVOString& GetArgument() const { return _argument; }
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

 private:
  KVOString _argument;
};
