/*
 * Runs a dialog as a graph of states. PrepareActivation opens a transaction, has the graph built
 * and enters the initial state. AnalyseNotification then offers each notification to the current
 * state's agents, and one that is taken leads to Evaluate, which follows the first transition that
 * holds through Leave and Enter. A null target, the cancel state or an outside cancel leads to
 * Finish, which does its work once. Actions can end the command at many points, so _end is tested
 * again after them.
 */
#include "KVOStateCommand.h"

#include <algorithm>

#include "KVOCheck.h"
#include "KVOCommandSelector.h"
#include "KVOCustomizableState.h"
#include "KVODiaNoEngine.h"
#include "KVODlgDialog.h"
#include "KVOFrmEditor.h"
#include "KVOStateAgentEndNotification.h"
#include "KVOStateCancelNotification.h"

KVO_IMPLEMENT_CLASS(KVOStateCommand, Implementation, KVODialogAgent)

namespace {
// States without agents chain at once; a graph that loops through them forever is a programming error.
constexpr int kMaxSteps = 1000;

// Does nothing for a null state, a state of another class or one without a panel, so callers need
// not check.
void ShowPanel(KVODialogState* state, bool shown) {
  auto* custom = dynamic_cast<KVOCustomizableState*>(state);
  if (custom && custom->GetPanel())
    custom->GetPanel()->SetVisibility(shown ? KVODialog::Shown : KVODialog::Hidden);
}
}  // namespace

KVOStateCommand::KVOStateCommand(const KVOString& id, KVOEngineBehavior behavior, KVOCommandMode mode)
    : KVODialogAgent(id, behavior, mode) {
  if (!GetFather()) SetFather(KVOCommandSelector::GetDefaultCommandSelectorInstance());
  RequestStatusChange(ActivationRequest);
}

KVOStateCommand::~KVOStateCommand() {
  // The transitions go before the states they connect.
  _current = nullptr;
  _transitions.clear();
  _states.clear();
}

void KVOStateCommand::BuildGraph() {}

KVOString KVOStateCommand::GetResourceFilename(int level) const {
  return level == 0 ? KVOString(IsA()) : KVOString();
}

KVOString KVOStateCommand::GetResourceClass(int level) const {
  return level == 0 ? KVOString(IsA()) : KVOString();
}

int KVOStateCommand::IsOtherResourceFile(int) const {
  return 0;
}

bool KVOStateCommand::HoldsState(KVODialogState* state) const {
  for (const auto& s : _states)
    if (s.get() == state) return true;
  return false;
}

KVODialogState* KVOStateCommand::AddDialogState(const KVOString& name) {
  auto* state = new KVODialogState(this, name);
  AddDialogState(state);
  state->Release();  // the command keeps its own
  return state;
}

KVODialogState* KVOStateCommand::AddDialogState(KVODialogState* state) {
  if (!state || HoldsState(state)) return state;
  _states.emplace_back(state);
  return state;
}

KVODialogState* KVOStateCommand::GetInitialState(const KVOString& name) {
  // The name counts only when no initial state exists yet; later calls return the same state
  // whatever name they give.
  if (!_initial) _initial = AddDialogState(name);
  return _initial;
}

void KVOStateCommand::SetInitialState(KVODialogState* state) {
  AddDialogState(state);
  _initial = state;
}

KVODialogState* KVOStateCommand::GetCancelState() {
  // Made on first demand. Until then _cancel is null, and Enter deals with a null target before it
  // compares with _cancel.
  if (!_cancel) _cancel = AddDialogState(KVOString("CancelState"));
  return _cancel;
}

KVOCustomizableTransition* KVOStateCommand::AddTransition(KVODialogState* source, KVODialogState* target,
                                                          KVOStateCondition* condition,
                                                          KVOStateAction* action) {
  // Both ends must already belong to this command; a null target is allowed and means the command
  // completes. Condition and action are taken over in either case, so a refusal deletes them and
  // the caller must not use them again.
  if (!HoldsState(source) || (target && !HoldsState(target))) {
    delete condition;
    delete action;
    return nullptr;
  }
  auto* transition = new KVOCustomizableTransition(source, target, condition, action);
  _transitions.emplace_back(transition);
  transition->Release();  // the command keeps its own
  return transition;
}

KVOStateCondition* KVOStateCommand::IsLastModifiedAgentCondition(KVODialogAgent* agent) {
  return KVOStateCondition::LastModifiedAgent(agent);
}

KVOStateCondition* KVOStateCommand::IsOutputSetCondition(KVODialogAgent* agent) {
  return KVOStateCondition::OutputSet(agent);
}

KVOStateCondition* KVOStateCommand::Condition(KVOStateMethod method, void* data) {
  return KVOStateCondition::Method(method, data);
}

KVOStateAction* KVOStateCommand::Action(KVOStateMethod method, void* data) {
  return new KVOStateAction(method, data);
}

KVODiaNoEngine* KVOStateCommand::Engine() const {
  KVOFrmEditor* editor = GetEditor() ? GetEditor() : KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetNoEngine() : nullptr;
}

void KVOStateCommand::AddHolder(KVOStateCommand* holder) {
  if (!holder || holder == this) return;
  // A holder listed twice would be told of the end twice.
  if (std::find(_holders.begin(), _holders.end(), KVOBaseUnknown_WR(holder)) == _holders.end())
    _holders.emplace_back(holder);
}

bool KVOStateCommand::IsCurrentAgent(KVOCommand* command) const {
  if (!_current) return false;
  for (int i = 1; i <= _current->GetAgentCount(); ++i)
    if (_current->GetAgent(i) == command) return true;
  return false;
}

void KVOStateCommand::PrepareActivation() {
  // Opened before the graph is built and the first state entered, since the actions run there may
  // already change the model.
  if (KVODiaNoEngine* engine = Engine()) _transaction = engine->NewTransaction(0);
  BuildGraph();
  _steps = 0;
  if (_initial)
    Enter(_initial);
  else
    Finish(Completed);  // a command without states has nothing to wait for
}

KVOStatusChangeRC KVOStateCommand::Activate(KVOCommand* from, KVONotification* notification) {
  KVODialogAgent::Activate(from, notification);
  // PrepareActivation may have ended the command already, for instance when it has no states or
  // its states without agents chained to the end.
  if (_end != Running) return KVOStatusChangeRCRefused;
  ShowPanel(_current, true);
  return KVOStatusChangeRCCompleted;
}

KVOStatusChangeRC KVOStateCommand::Desactivate(KVOCommand* from, KVONotification* notification) {
  ShowPanel(_current, false);
  return KVODialogAgent::Desactivate(from, notification);
}

void KVOStateCommand::EndAfterCancel() {
  Finish(Cancelled);
}

int KVOStateCommand::AnalyseNotification(KVOCommand* sender, KVONotification* notification) {
  if (_end == Running && _current) {
    // Keeps the state alive through the loop, as taking a notification can run code that moves the
    // command on.
    KVOClassHandle<KVODialogState> state(_current);
    // A state command held as an agent here ended: its own end set (or not) its output.
    if (dynamic_cast<KVOStateAgentEndNotification*>(notification) && IsCurrentAgent(sender)) {
      // Passes the present flag back, so taking input does not by itself mark this command's
      // output as set.
      SetOutput(IsOutputSet(), notification);
      _lastModified = static_cast<KVODialogAgent*>(sender);
      // The limit applies to the steps chained from one input, not to the whole life of the
      // command.
      _steps = 0;
      Evaluate();
      return 1;
    }
    // Agents are asked in the order of the state's list, and the first that takes the notification
    // ends the search.
    for (int i = 1; i <= state->GetAgentCount(); ++i) {
      KVODialogAgent* agent = state->GetAgent(i);
      if (!agent->TakeNotification(sender, notification)) continue;
      SetOutput(IsOutputSet(), notification);
      _lastModified = agent;
      _steps = 0;
      Evaluate();
      return 1;
    }
  }
  return KVODialogAgent::AnalyseNotification(sender, notification);
}

void KVOStateCommand::Evaluate() {
  if (_end != Running || !_current) return;
  // Copied: an action may add transitions.
  std::vector<KVOClassHandle<KVOCustomizableTransition>> transitions = _transitions;
  for (const auto& t : transitions) {
    // Transitions are tried in the order they were added, so a special case has to be added before
    // a general one from the same source. One without a condition holds at once.
    if (t->GetSource() != _current) continue;
    if (t->GetCondition() && !t->GetCondition()->Holds(this)) continue;
    // A refusing action leaves the command in its state, and the transitions after it are not
    // tried.
    if (t->GetAction() && !t->GetAction()->Run(this)) return;
    if (_end != Running) return;  // the action ended the command
    // Step 1000 still passes; at the next one _steps becomes 1001, the loop is reported and the
    // command stays where it is, though that transition's action has already run.
    if (++_steps > kMaxSteps) {
      KVOReportCheck("state command loops through states without agents", __FILE__, __LINE__);
      return;
    }
    Leave(_current);
    // The leave action may have ended the command, and a finished one must not enter another
    // state.
    if (_end != Running) return;
    Enter(t->GetTarget());
    return;
  }
}

void KVOStateCommand::Leave(KVODialogState* state) {
  if (state && state->GetLeaveAction()) state->GetLeaveAction()->Run(this);
}

void KVOStateCommand::Enter(KVODialogState* state) {
  // A transition back to the same state leaves its panel up, without hiding it first.
  if (_current != state) ShowPanel(_current, false);
  if (!state) {
    Finish(Completed);
    return;
  }
  if (state == _cancel) {
    _current = state;
    KVOClassHandle<KVOStateCancelNotification> why(new KVOStateCancelNotification(0));
    Cancel(this, why.get());
    // Returns at once if Cancel has already ended the command through EndAfterCancel.
    Finish(Cancelled);
    return;
  }
  _current = state;
  // Cleared so that a condition on the last modified agent cannot hold because of input given in
  // an earlier state.
  _lastModified = nullptr;
  // Done before the enter action, so what that action sets on the agents is not wiped.
  for (int i = 1; i <= state->GetAgentCount(); ++i) state->GetAgent(i)->InitializeAcquisition();
  ShowPanel(state, true);
  if (state->GetEnterAction()) state->GetEnterAction()->Run(this);
  // A state without agents gets no input to wait for, so its transitions are tried right away. The
  // tests skip this when the enter action has ended the command or moved it elsewhere.
  if (_end == Running && _current == state && state->GetAgentCount() == 0) Evaluate();
}

void KVOStateCommand::Finish(EndKind kind) {
  if (_end != Running) return;
  // Keeps the command alive to the last line, past the selector's EndCommand and the destruction
  // request.
  KVOClassHandle<KVOCommand> keep(this);
  // Set before the calls below, so a Finish reached again through one of them returns at the first
  // test.
  _end = kind;
  ShowPanel(_current, false);
  if (KVODiaNoEngine* engine = Engine(); engine && _transaction) {
    // _undoAtEnd alone decides between abort and commit; the end kind plays no part here.
    if (_undoAtEnd)
      engine->AbortTransaction(_transaction);
    else
      engine->CommitTransaction(_transaction, _transaction);
  }
  if (IsActive()) DesactivateNow(this, nullptr);
  if (auto* selector = dynamic_cast<KVOCommandSelector*>(GetFather())) selector->EndCommand(this);
  RequestDelayedDestruction();
  KVOClassHandle<KVOStateAgentEndNotification> end(
      new KVOStateAgentEndNotification(kind == Cancelled ? 1 : 0));
  // The output is settled before the holders are told, because their transitions may test it as
  // soon as they receive the notification.
  SetOutput(kind == Completed, end.get());
  std::vector<KVOBaseUnknown_WR> holders;
  // Swapped into a local list, so a holder that reacts by changing _holders cannot disturb the
  // loop.
  holders.swap(_holders);
  for (const KVOBaseUnknown_WR& h : holders)
    if (auto* holder = dynamic_cast<KVOStateCommand*>(h.Raw())) holder->ReceiveNotification(this, end.get());
}
