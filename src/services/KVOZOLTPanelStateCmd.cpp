/*
 * Runs the OK cycle shared by panel commands. The constructor makes the update state and its
 * transition to the end, so the state exists before panel states link to it. OkAction records the
 * state being left, UpdateOK judges the edited feature, and UpdateOKAction or UpdateKOAction
 * forgets the record again. Overrides of these three actions must keep that bookkeeping, or
 * UpdateOK compares with a stale or missing state.
 */
#include "KVOZOLTPanelStateCmd.h"

#include "KVOError.h"
#include "KVOGofBRepSelSetServices.h"
#include "KVOIUpdateError.h"
#include "KVOKind.h"
#include "KVOStateCancelNotification.h"
#include "KVOZOLTPanelState.h"

KVO_IMPLEMENT_CLASS(KVOZOLTPanelStateCmd, Implementation, KVOZOLTStateCommand)

namespace {
const char* const kResourceName = "KVOZOLTPanelStateCmd";
}  // namespace

KVOZOLTPanelStateCmd::KVOZOLTPanelStateCmd(const KVOString& id, KVOEngineBehavior behavior,
                                           KVOCommandMode mode, int checkMode,
                                           const KVOPathElement* workingPath,
                                           const KVOPathElement* activePath)
    : KVOZOLTStateCommand(id, behavior, mode, workingPath, activePath), _mode(checkMode) {
  _updateState = AddDialogState(KVOString("UpdateState"));
  // No state is passed as data here, so UpdateOK skips its state comparison and the update result
  // alone decides whether the command ends.
  AddTransition(_updateState, nullptr, Condition(KVO_STATE_METHOD(KVOZOLTPanelStateCmd::UpdateOK)),
                Action(KVO_STATE_METHOD(KVOZOLTPanelStateCmd::UpdateOKAction)));
}

KVOZOLTPanelStateCmd::~KVOZOLTPanelStateCmd() {
  _okState = nullptr;
  _updateState = nullptr;
}

KVODialogState* KVOZOLTPanelStateCmd::MakePanelState(const KVOString& resourceId, bool initial) {
  KVODlgDialog* panel = GetPanel();
  if (!panel) return nullptr;
  KVOClassHandle<KVODialogState> state;
  // The handle drops this reference on return. The raw pointer stays valid because the state's
  // constructor has already added it to the command.
  state.Attach(new KVOZOLTPanelState(this, resourceId, panel));  // the creation reference
  if (initial) {
    SetInitialState(state.get());
    state->SetEnterAction(Action(KVO_STATE_METHOD(KVOZOLTPanelStateCmd::EnterFirstStateAction)));
  }
  return state.get();  // the command keeps it
}

KVODialogState* KVOZOLTPanelStateCmd::AddPanelState(const KVOString& resourceId) {
  return MakePanelState(resourceId, false);
}

KVODialogState* KVOZOLTPanelStateCmd::GetInitialPanelState(const KVOString& resourceId) {
  return MakePanelState(resourceId, true);
}

void KVOZOLTPanelStateCmd::BuildGraph() {
  KVOZOLTStateCommand::BuildGraph();
}

KVOStatusChangeRC KVOZOLTPanelStateCmd::Cancel(KVOCommand* from, KVONotification* notification) {
  if (notification && notification->IsAKindOf("KVOStateCancelNotification"_kind)) {
    auto* why = dynamic_cast<KVOStateCancelNotification*>(notification);
    if (why && why->GetType() == 1) CancelAction(nullptr);
  }
  return KVOCommand::Desactivate(from, notification);
}

// Level 0 names this class's own resources, and higher levels go to the base reduced by one: level
// 2 here is level 1 there. The three resource methods must count alike.
KVOString KVOZOLTPanelStateCmd::GetResourceFilename(int level) const {
  return level == 0 ? KVOString(kResourceName) : KVOZOLTStateCommand::GetResourceFilename(level - 1);
}

KVOString KVOZOLTPanelStateCmd::GetResourceClass(int level) const {
  return level == 0 ? KVOString(kResourceName) : KVOZOLTStateCommand::GetResourceClass(level - 1);
}

int KVOZOLTPanelStateCmd::IsOtherResourceFile(int level) const {
  return level == 0 ? 0 : KVOZOLTStateCommand::IsOtherResourceFile(level - 1);
}

bool KVOZOLTPanelStateCmd::OkAction(void*) {
  _okState = GetCurrentState();
  return true;
}

bool KVOZOLTPanelStateCmd::ApplyAction(void*) {
  return true;
}

bool KVOZOLTPanelStateCmd::CancelAction(void*) {
  return true;
}

bool KVOZOLTPanelStateCmd::UpdateOKAction(void*) {
  _okState = nullptr;
  KVOListValKVOISpecObject_var features = GiveMyFeatures();
  KVOListValKVOBaseUnknown_var elements;
  for (const KVOISpecObject_var& feature : features) elements.Append(KVOBaseUnknown_var(feature.get()));
  KVOGofBRepSelSetServices::ProcessOnGeometricalElementOK(elements);
  return true;
}

bool KVOZOLTPanelStateCmd::UpdateKOAction(void*) {
  _okState = nullptr;
  return true;
}

bool KVOZOLTPanelStateCmd::PreviewAction(void*) {
  return true;
}

bool KVOZOLTPanelStateCmd::EnterFirstStateAction(void*) {
  return true;
}

// Suppose OK left panel state A and the feature has an update error: null data and A give false,
// another state B gives true. The end is barred, A's negated condition opens the way back and B's
// stays shut.
bool KVOZOLTPanelStateCmd::UpdateOK(void* data) {
  if (GetMode() == 0) return true;
  // Only the state OK left is returned to.
  if (data && static_cast<KVODialogState*>(data) != _okState) return true;
  KVOIUpdateError_var access(GiveMyFeature().get());
  // A feature that does not answer KVOIUpdateError has no error to report and counts as updated.
  if (!access) return true;
  KVOClassHandle<KVOError> error;
  error.Attach(access->GetUpdateError());  // handed over with one reference
  return !error;
}
