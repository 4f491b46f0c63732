#pragma once
// A command driven by a graph of dialog states. BuildGraph (called once, at the first activation) adds
// the states, their agents and the transitions; the command then enters its initial state.
//
// A notification that reaches the command is offered to the agents of the current state in order;
// the first that takes it becomes the last modified agent, and the transitions leaving the current
// state are tested in the order they were added. The first whose condition holds runs its action: when
// the action answers false the command stays where it is; otherwise it enters the target. Entering a
// state forgets the agents' outputs and the last modified agent, runs the entry action and, for a state
// without agents, tests its transitions at once. A null target ends the command; the cancel state
// cancels it (Cancel with a KVOStateCancelNotification of type 0). Either way the command is
// desactivated, leaves its selector and asks for its delayed destruction.
#include <vector>

#include "KVOCustomizableTransition.h"
#include "KVODialogAgent.h"
#include "KVODialogState.h"

class KVOStateCommand : public KVODialogAgent {
  KVO_DECLARE_CLASS
 public:
  enum EndKind { Running = 0, Completed = 1, Cancelled = 2 };

  explicit KVOStateCommand(const KVOString& id, KVOEngineBehavior behavior = 0,
                           KVOCommandMode mode = KVOCommandModeExclusive);
  ~KVOStateCommand() override;

  virtual void BuildGraph();
  // Level 0: the class name (IsA); other levels: none.
  virtual KVOString GetResourceFilename(int level) const;
  virtual KVOString GetResourceClass(int level) const;
  virtual int IsOtherResourceFile(int level) const;

  KVOCommandStatus Activate(KVOCommand* from, KVONotification* notification) override;

  // A new state held by the command (no reference for the caller).
  KVODialogState* AddDialogState(const KVOString& name);
  // Holds the state (the caller keeps its own reference); null and a state already held are ignored.
  KVODialogState* AddDialogState(KVODialogState* state);
  // Adds the state when needed.
  void SetInitialState(KVODialogState* state);
  KVODialogState* GetInitialState() const { return _initial; }
  KVODialogState* GetCurrentState() const { return _current; }
  // Made on first use; entering it cancels the command.
  KVODialogState* GetCancelState();

  // Takes ownership of condition and action; the transition is held by the command and answered
  // without a reference for the caller. Null when the source is not a state of the command.
  KVOCustomizableTransition* AddTransition(KVODialogState* source, KVODialogState* target,
                                           KVOStateCondition* condition = nullptr,
                                           KVOStateAction* action = nullptr);

  KVOStateCondition* IsLastModifiedAgentCondition(KVODialogAgent* agent);
  KVOStateCondition* IsOutputSetCondition(KVODialogAgent* agent);
  KVOStateCondition* Condition(KVOStateMethod method, void* data = nullptr);
  KVOStateAction* Action(KVOStateMethod method, void* data = nullptr);

  KVODialogAgent* GetLastModifiedAgent() const { return _lastModified; }
  EndKind GetEndKind() const { return _end; }

 protected:
  int AnalyseNotification(KVOCommand* sender, KVONotification* notification) override;

 private:
  bool HoldsState(KVODialogState* state) const;
  void Enter(KVODialogState* state);
  void Evaluate();
  void Finish(EndKind kind);

  std::vector<KVOClassHandle<KVODialogState>> _states;
  std::vector<KVOClassHandle<KVOCustomizableTransition>> _transitions;
  KVODialogState* _initial = nullptr;
  KVODialogState* _current = nullptr;
  KVODialogState* _cancel = nullptr;
  KVODialogAgent* _lastModified = nullptr;
  bool _built = false;
  EndKind _end = Running;
  int _steps = 0;  // transitions taken without a notification in between
};
