#pragma once
// The condition of a transition, tested by its state command when an agent of the current state is
// valued (and once when a state without agents is entered).
#include <memory>

class KVODialogAgent;
class KVOStateCommand;

// A member of a state command used as condition or action; data is what was given with it.
using KVOStateMethod = bool (KVOStateCommand::*)(void* data);
#define KVO_STATE_METHOD(Method) static_cast<KVOStateMethod>(&Method)

class KVOStateCondition {
 public:
  // The agent last valued in the current state is agent.
  static KVOStateCondition* LastModifiedAgent(KVODialogAgent* agent);
  // The agent's output is set.
  static KVOStateCondition* OutputSet(KVODialogAgent* agent);
  // The member answers true for data.
  static KVOStateCondition* Method(KVOStateMethod method, void* data = nullptr);
  // Take ownership of their operands.
  static KVOStateCondition* Negation(KVOStateCondition* condition);
  static KVOStateCondition* And(KVOStateCondition* a, KVOStateCondition* b);
  static KVOStateCondition* Or(KVOStateCondition* a, KVOStateCondition* b);

  ~KVOStateCondition();
  KVOStateCondition(const KVOStateCondition&) = delete;
  KVOStateCondition& operator=(const KVOStateCondition&) = delete;

  bool Holds(KVOStateCommand* command) const;

 private:
  enum class Kind { LastModified, OutputSet, Method, Not, And, Or };
  explicit KVOStateCondition(Kind kind) : _kind(kind) {}

  Kind _kind;
  KVODialogAgent* _agent = nullptr;  // the command's states hold it
  KVOStateMethod _method = nullptr;
  void* _data = nullptr;
  std::unique_ptr<KVOStateCondition> _a, _b;
};
