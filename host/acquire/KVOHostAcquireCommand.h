#pragma once
// A command of another library, as the host runs it: it acquires features and geometry with a part agent
// and prints each value the agent delivers, with its context word and the agent's status, until it is
// cancelled.
#include <iosfwd>

#include "KVOInterface.h"
#include "KVOStateCommand.h"

class KVOZukPartAgent;

class KVOHostAcquireCommand : public KVOStateCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOHostAcquireCommand(std::ostream& out);
  ~KVOHostAcquireCommand() override;

  void BuildGraph() override;

 private:
  bool Delivered(void*);

  std::ostream& _out;
  KVOZukPartAgent* _agent = nullptr;
};

// Starts the command, which runs from the next idle moment; 0 when made.
extern "C" KVO_EXPORT int KVOHostAcquireStart(std::ostream* out);
