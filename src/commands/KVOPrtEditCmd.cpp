/*
 * Wraps another state command as the dialog agent of a single state and follows how that agent
 * ends. Construction clears the editor's three object sets, and the graph then leaves its state
 * either to the cancel state or, once the agent's output is set, to the null state that ends the
 * command.
 */
#include "KVOPrtEditCmd.h"

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOHSO.h"
#include "KVOPSO.h"
#include "KVOStateAgentEndNotification.h"
#include "KVOStateCancelNotification.h"

KVO_IMPLEMENT_CLASS(KVOPrtEditCmd, Implementation, KVOStateCommand)

KVOPrtEditCmd::KVOPrtEditCmd(const KVOISpecObject_var& feature, KVOStateCommand* father)
    : KVOStateCommand("KVOPrtEditCmd", 0, KVOCommandModeExclusive), _feature(feature), _father(father) {
  SetBehavior(0);  // no repeat
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    if (KVOCSO* cso = editor->GetCSO()) cso->Empty(1);
    if (KVOHSO* hso = editor->GetHSO()) hso->Empty();
    if (KVOPSO* pso = editor->GetPSO()) pso->Empty();
  }
}

KVOPrtEditCmd::~KVOPrtEditCmd() = default;

KVOStatusChangeRC KVOPrtEditCmd::Activate(KVOCommand*, KVONotification*) {
  return 0;
}

KVOStatusChangeRC KVOPrtEditCmd::Cancel(KVOCommand*, KVONotification* notification) {
  if (!notification) return 1;
  auto* why = dynamic_cast<KVOStateCancelNotification*>(notification);
  // A notification of another class casts to null and a type other than 1 fails the test; in both
  // cases nothing is undone.
  if (why && why->GetType() == 1) ExecuteUndoAtEnd();
  return 0;
}

void KVOPrtEditCmd::BuildGraph() {
  KVODialogState* state = GetInitialState("ModifState");
  // The father is used here and in the output condition below, so it must still exist when the
  // graph is built.
  state->AddDialogAgent(_father);
  AddTransition(state, GetCancelState(), Condition(KVO_STATE_METHOD(KVOPrtEditCmd::CondCancel)));
  AddTransition(state, nullptr, IsOutputSetCondition(_father));
}

bool KVOPrtEditCmd::CondCancel(void*) {
  // The last notification may be of any class; one that is not an agent end gives null and so
  // false.
  auto* end = dynamic_cast<KVOStateAgentEndNotification*>(GetLastNotification());
  return end && end->GetEndType() == 1;
}
