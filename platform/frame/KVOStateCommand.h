#pragma once
// A command driven by a graph of dialog states. Made, it asks to be started (RequestStatusChange) under
// its father, or under the frame's default selector when it has none, so it runs from the next idle
// moment without anyone starting it. At its first activation it opens a transaction in its editor's undo
// engine, builds its graph (BuildGraph, once) and enters its initial state.
//
// A notification that reaches the command is offered to the agents of the current state in order;
// the first that takes it becomes the last modified agent, and the transitions leaving the current
// state are tested in the order they were added. The first whose condition holds runs its action: when
// the action answers false the command stays where it is; otherwise the leave action of the state runs
// and the command enters the target. Entering a state forgets the agents' outputs and the last modified
// agent, runs the entry action and, for a state without agents, tests its transitions at once. A null
// target ends the command; the cancel state cancels it (Cancel with a KVOStateCancelNotification of
// type 0), and so does a cancellation from outside (type 1). Either way the command commits its
// transaction, as one undo step, or, when asked to undo at its end (ExecuteUndoAtEnd), aborts it; it is
// deactivated, leaves its selector, tells the commands that hold it as an agent (a
// KVOStateAgentEndNotification, after which its output is set when it ended normally) and asks for its
// delayed destruction.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCustomizableTransition.h"
#include "KVODialogAgent.h"
#include "KVODialogState.h"

class KVODiaNoEngine;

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

  // Show and hide the panel of the current state.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;
  KVOStatusChangeRC Desactivate(KVOCommand* from, KVONotification* notification) override;

  // A new state held by the command (no reference for the caller).
  KVODialogState* AddDialogState(const KVOString& name);
  // Holds the state (the caller keeps its own reference); null and a state already held are ignored.
  KVODialogState* AddDialogState(KVODialogState* state);
  // The initial state, made with that name at the first call.
  KVODialogState* GetInitialState(const KVOString& name);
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

  // What the command changes is undone when it ends, whichever way it ends.
  void ExecuteUndoAtEnd() { _undoAtEnd = true; }
  // The transaction the command works in (0 before its first activation, or without an undo engine).
  int GetTransaction() const { return _transaction; }

  // A state command holding this one as a dialog agent (held weakly); told of its end.
  void AddHolder(KVOStateCommand* holder);

 protected:
  int AnalyseNotification(KVOCommand* sender, KVONotification* notification) override;
  void PrepareActivation() override;
  void EndAfterCancel() override;

 private:
  bool HoldsState(KVODialogState* state) const;
  bool IsCurrentAgent(KVOCommand* command) const;
  void Enter(KVODialogState* state);
  void Leave(KVODialogState* state);
  void Evaluate();
  void Finish(EndKind kind);
  KVODiaNoEngine* Engine() const;

  std::vector<KVOClassHandle<KVODialogState>> _states;
  std::vector<KVOClassHandle<KVOCustomizableTransition>> _transitions;
  std::vector<KVOBaseUnknown_WR> _holders;
  KVODialogState* _initial = nullptr;
  KVODialogState* _current = nullptr;
  KVODialogState* _cancel = nullptr;
  KVODialogAgent* _lastModified = nullptr;
  EndKind _end = Running;
  int _steps = 0;  // transitions taken without a notification in between
  int _transaction = 0;
  bool _undoAtEnd = false;
};
