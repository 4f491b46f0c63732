#pragma once
// A command of a library that is not on this machine (one of the platform's sibling libraries), made
// by the headers that name it: it records what it was made for and the argument it was given (not owned,
// never read), does nothing, and ends as soon as it is activated. It is exclusive, so the command it replaces
// takes up again after it.
#include "KVOCommand.h"

class KVOForeignCommand : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  KVOForeignCommand(const KVOString& library, const KVOString& className, void* argument);
  ~KVOForeignCommand() override;

  // Whether the platform knows the library as a sibling of its own, not on this machine.
  static bool IsSiblingLibrary(const char* library);

  const KVOString& GetLibrary() const { return _library; }
  const KVOString& GetClassName() const { return _className; }
  void* GetArgument() const { return _argument; }
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

 private:
  KVOString _library, _className;
  void* _argument;
};
