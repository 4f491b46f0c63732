/*
 * Wires one panel into a command's state graph. The constructor first makes the agents that listen
 * to the panel's notifications, then registers the state with the command, and last adds the
 * transitions whose conditions read those agents. OK leads to the command's shared update state,
 * from which a return transition can lead back here.
 */
#include "KVOZOLTPanelState.h"

#include "KVODialogAgent.h"
#include "KVODlgDialog.h"
#include "KVODlgNotification.h"
#include "KVOZOLTPanelStateCmd.h"

KVO_IMPLEMENT_CLASS(KVOZOLTPanelState, Implementation, KVOCustomizableState)

namespace {
// The engine behaviour of the agents of OK, Apply and Preview.
constexpr KVOEngineBehavior kRepeated = 32;
}  // namespace

// The optional second notification feeds the same agent, so two user actions can drive one
// transition. A behavior of 0 leaves the agent as constructed.
KVODialogAgent* KVOZOLTPanelState::MakeAgent(const char* name, KVOEngineBehavior behavior, const char* kind,
                                             const char* otherKind) {
  auto* agent = new KVODialogAgent(KVOString(name), 0, KVOCommandModeShared);
  agent->AcceptOnNotify(_panel, kind);
  if (otherKind) agent->AcceptOnNotify(_panel, otherKind);
  if (behavior) agent->SetBehavior(behavior);
  AddDialogAgent(agent);
  return agent;
}

// _panel is declared before the agents, so it is already set when MakeAgent reads it in the
// initializer list.
KVOZOLTPanelState::KVOZOLTPanelState(KVOZOLTPanelStateCmd* command, const KVOString& resourceId,
                                     KVODlgDialog* panel)
    : KVOCustomizableState(command, resourceId),
      _panel(panel),
      _ok(MakeAgent("Ok", kRepeated, KVODlgNotification::OK)),
      _cancel(MakeAgent("Cancel", 0, KVODlgNotification::Cancel, KVODlgNotification::WindowClose)),
      _apply(MakeAgent("Apply", kRepeated, KVODlgNotification::Apply)),
      _preview(MakeAgent("Preview", kRepeated, KVODlgNotification::Preview)) {
  SetPanel(panel);
  // Transitions need their source among the command's states.
  command->AddDialogState(this);
  using Cmd = KVOZOLTPanelStateCmd;
  _okTransition = Transition(command->AddTransition(this, command->GetUpdateState(),
                                                    command->IsLastModifiedAgentCondition(_ok),
                                                    command->Action(KVO_STATE_METHOD(Cmd::OkAction))));
  _cancelTransition = Transition(
      command->AddTransition(this, command->GetCancelState(), command->IsOutputSetCondition(_cancel),
                             command->Action(KVO_STATE_METHOD(Cmd::CancelAction))));
  _applyTransition =
      Transition(command->AddTransition(this, this, command->IsLastModifiedAgentCondition(_apply),
                                        command->Action(KVO_STATE_METHOD(Cmd::ApplyAction))));
  // UpdateOK receives this state as its data and its answer is negated. Of several panel states
  // sharing the update state, just the one OK left therefore takes the user back.
  _returnTransition = Transition(
      command->AddTransition(command->GetUpdateState(), this,
                             KVOStateCondition::Negation(command->Condition(
                                 KVO_STATE_METHOD(Cmd::UpdateOK), static_cast<KVODialogState*>(this))),
                             command->Action(KVO_STATE_METHOD(Cmd::UpdateKOAction))));
  _previewTransition =
      Transition(command->AddTransition(this, this, command->IsLastModifiedAgentCondition(_preview),
                                        command->Action(KVO_STATE_METHOD(Cmd::PreviewAction))));
}

KVOZOLTPanelState::~KVOZOLTPanelState() {
  for (KVODialogAgent* agent : {_ok, _cancel, _apply, _preview}) agent->RequestDelayedDestruction();
  _panel = nullptr;
}
