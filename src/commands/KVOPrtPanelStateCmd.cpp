/*
 * Wraps the edition of one feature between an entry that changes the current feature, the active
 * path and the display mode, and exits that put them back. Entry runs once, from whichever of
 * BuildGraph and EnterFirstStateAction comes first. OK and Apply update the feature before the
 * base class acts. A cancel or a successful check then restores the remembered state and withdraws
 * the constraints, while a failed check restores nothing, so the edition goes on.
 */
#include "KVOPrtPanelStateCmd.h"

#include "KVOFrmEditor.h"
#include "KVOIModelEvents.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecAttrAccess.h"
#include "KVOKeySetOstrel.h"
#include "KVOUpdateUI.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxRemoveConstraint.h"
#include "KVOWoxVisuManageInternal.h"

KVO_IMPLEMENT_CLASS(KVOPrtPanelStateCmd, Implementation, KVOZOLTPanelStateCmd)

namespace {
// The feature an edition makes current: the result the feature works on, else the feature itself.
KVOISpecObject_var FeatureToMakeCurrent(const KVOISpecObject_var& edited) {
  KVOIShapeFeatureProperties_var properties(edited.get());
  if (!properties) return KVOISpecObject_var();
  // Three outcomes: a feature without an input result is returned itself; one with an input gives
  // the body's answer, or failing that the object behind its result key; a null result leaves the
  // current feature as it was.
  if (!properties->HasInputResult()) return edited;
  if (KVOIShapeFeatureBody_var body = KVOIShapeFeatureBody_var(edited.get()))
    if (KVOISpecObject_var input = body->GetResultIN()) return input;
  KVOISpecAttrAccess_var access(edited.get());
  if (!access) return KVOISpecObject_var();
  KVOISpecAttrKey_var key = KVOKeySetOstrel::GetKeyMechanicalShapeFeatureResultIN(access.get());
  if (!key) return KVOISpecObject_var();
  KVOISpecObject_var input;
  input.Attach(access->GetSpecObject(key.get(), 0));  // handed over with one reference
  return input;
}
}  // namespace

KVOPrtPanelStateCmd::KVOPrtPanelStateCmd(const KVOString& id, KVOEngineBehavior behavior, KVOCommandMode mode,
                                         int panelMode, const KVOPathElement* workingPath,
                                         const KVOPathElement* activePath)
    : KVOZOLTPanelStateCmd(id, behavior, mode, panelMode, workingPath, activePath) {}

KVOPrtPanelStateCmd::~KVOPrtPanelStateCmd() {
  // Ended without Cancel or a successful update check: the display must not stay in edition.
  EndEdition();
}

void KVOPrtPanelStateCmd::InitOnce() {
  if (_initialised) return;
  // Set before the call, so an InitAction that leads back here does not run a second time.
  _initialised = 1;
  InitAction(nullptr);
}

KVOStatusChangeRC KVOPrtPanelStateCmd::Cancel(KVOCommand* from, KVONotification* notification) {
  return KVOZOLTPanelStateCmd::Cancel(from, notification);
}

void KVOPrtPanelStateCmd::BuildGraph() {
  InitOnce();
  KVOZOLTPanelStateCmd::BuildGraph();
}

bool KVOPrtPanelStateCmd::EnterFirstStateAction(void*) {
  InitOnce();
  return true;
}

bool KVOPrtPanelStateCmd::InitAction(void*) {
  // The current feature and path must be read before the lines below replace them, or
  // RestoreCurrent would bring back the edited state.
  _rememberedCurrent = GetCurrentFeature();
  if (KVOFrmEditor* editor = GetEditor()) _rememberedPath = editor->GetActivePath();
  // Zero means that no mode is held. Without the test, a second InitAction would save the Rebuild
  // mode set below as the one to return to.
  if (!_savedVisuMode) _savedVisuMode = KVOWoxVisuManageInternal::GetIt()->GetVisuMode();
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
  const KVOISpecObject_var edited = GiveMyFeature();
  if (KVOISpecObject_var current = FeatureToMakeCurrent(edited)) SetCurrentFeature(current.get());
  KVOClassHandle<KVOPathElement> active;
  active.Attach(GetActiveObjectPath());  // handed over with one reference
  if (active)
    if (KVOFrmEditor* editor = GetEditor()) editor->SetActivePath(*active.get());
  DispatchOnFeature(true);
  return true;
}

void KVOPrtPanelStateCmd::SetActiveObject(KVOBaseUnknown* object) {
  // This replaces the path remembered at entry: RestoreCurrent then goes back to the path that was
  // active just before the latest call.
  if (KVOFrmEditor* editor = GetEditor()) _rememberedPath = editor->GetActivePath();
  KVOZOLTStateCommand::SetActiveObject(object);
}

void KVOPrtPanelStateCmd::UpdateFeature() {
  KVOUpdateUI* made = nullptr;
  KVOUpdateUI::CreateUpdateUI(made);
  if (!made) return;
  KVOClassHandle<KVOUpdateUI> driver(made);
  driver->SetAction(KVOUpdateUI::UpdateAction);
  driver->AddElement(KVOBaseUnknown_var(GiveMyFeature().get()));
  driver->Run();
  // The edited feature is the sole element added, hence index 1. With panel mode 0 its error is
  // not looked at and the panel report is used; with mode 1 and a feature in error the notice is
  // used.
  const KVOUpdateUI::ReportMode report =
      GetMode() != 0 && driver->IsElementInError(1) ? KVOUpdateUI::NoticeReport : KVOUpdateUI::PanelReport;
  driver->CreateReport(report);
}

bool KVOPrtPanelStateCmd::OkAction(void* data) {
  // The update comes first, so the base class acts on a feature that has already been recomputed.
  UpdateFeature();
  return KVOZOLTPanelStateCmd::OkAction(data);
}

bool KVOPrtPanelStateCmd::ApplyAction(void* data) {
  UpdateFeature();
  return KVOZOLTPanelStateCmd::ApplyAction(data);
}

bool KVOPrtPanelStateCmd::PreviewAction(void* data) {
  return ApplyAction(data);
}

void KVOPrtPanelStateCmd::RestoreCurrent() {
  if (_rememberedCurrent) SetCurrentFeature(_rememberedCurrent.get());
  if (KVOFrmEditor* editor = GetEditor()) editor->SetActivePath(_rememberedPath);
}

void KVOPrtPanelStateCmd::DispatchOnFeature(bool append) {
  KVOISpecObject_var edited = GiveMyFeature();
  KVOIModelEvents_var events(edited.get());
  if (!events) return;
  // The constraint events carry the feature's implementation, not the interface pointer, when
  // appending and when removing alike.
  KVOBaseUnknown* impl = edited->GetImpl();
  if (append) {
    KVOWoxAppendConstraint shown(impl);
    events->Dispatch(shown);
  } else {
    KVOWoxRemoveConstraint removed(impl);
    events->Dispatch(removed);
  }
}

void KVOPrtPanelStateCmd::EndEdition() {
  if (!_savedVisuMode) return;
  KVOWoxVisuManage::SetVisuMode(static_cast<KVOWoxVisuManage::VisuMode>(_savedVisuMode));
  // Clearing the value makes a further call do nothing, as when the destructor follows
  // CancelAction.
  _savedVisuMode = 0;
}

bool KVOPrtPanelStateCmd::CancelAction(void*) {
  RestoreCurrent();
  EmptySO();
  EndEdition();
  DispatchOnFeature(false);
  return true;
}

bool KVOPrtPanelStateCmd::UpdateOKAction(void* data) {
  UpdateIcons();
  RestoreCurrent();
  DispatchOnFeature(false);
  EndEdition();
  KVOClassHandle<KVOPathElement> selected;
  // The path itself is not used; the handle is there to release the reference that AddInCSO
  // returns.
  selected.Attach(AddInCSO(GiveMyFeature().get()));  // handed over with one reference
  return KVOZOLTPanelStateCmd::UpdateOKAction(data);
}

bool KVOPrtPanelStateCmd::UpdateKOAction(void* data) {
  // The remembered feature, path and mode are kept, ready for a later cancel or successful check.
  return KVOZOLTPanelStateCmd::UpdateKOAction(data);
}
