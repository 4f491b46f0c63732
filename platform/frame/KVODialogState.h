#pragma once
// A state of a state command, with the agents that wait in it and the actions run on entering and on
// leaving it.
// Made with new, it starts with one creation reference; the command holds the states added to it.
#include <memory>
#include <vector>

#include "KVODialogAgent.h"
#include "KVOStateAction.h"

class KVOStateCommand;

class KVODialogState : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVODialogState(KVOStateCommand* command, const KVOString& name);
  ~KVODialogState() override;
  KVODialogState(const KVODialogState&) = delete;
  KVODialogState& operator=(const KVODialogState&) = delete;

  const KVOString& GetName() const { return _name; }
  // Not held: it holds the state.
  KVOStateCommand* GetCommand() const { return _command; }

  // Holds the agent, in the order added; the agent becomes a child of the command when it has no father.
  // A state command added as an agent tells the command of its end (KVOStateAgentEndNotification).
  void AddDialogAgent(KVODialogAgent* agent);
  int GetAgentCount() const { return static_cast<int>(_agents.size()); }
  // From 1; null outside.
  KVODialogAgent* GetAgent(int index) const;

  // Take ownership; null removes them.
  void SetEnterAction(KVOStateAction* action) { _enter.reset(action); }
  const KVOStateAction* GetEnterAction() const { return _enter.get(); }
  void SetLeaveAction(KVOStateAction* action) { _leave.reset(action); }
  const KVOStateAction* GetLeaveAction() const { return _leave.get(); }

 private:
  KVOStateCommand* _command;
  KVOString _name;
  std::vector<KVOClassHandle<KVODialogAgent>> _agents;
  std::unique_ptr<KVOStateAction> _enter;
  std::unique_ptr<KVOStateAction> _leave;
};
