/*
 * Dispatches a constraint notification for the element and its body, and lets a panel set the
 * display of parameters. Activate adds the constraints and opens the panel; Desactivate and Cancel
 * run Activate again with the Removing flag up, which turns the same notification into a removal.
 * OK and cancel in the panel both end in Cancel followed by the command's delayed destruction. The
 * display flag and the Removing flag are static, shared by all instances.
 */
#include "DrawShapeParmCommand.h"

#include "KVOAppendConstraint.h"
#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVODlgCheckButton.h"
#include "KVODlgDialog.h"
#include "KVOIBasicTool.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtPart.h"
#include "KVOInterfaceCast.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(DrawShapeParmCommand, Implementation, KVOStateCommand)

namespace {
constexpr unsigned int kPanelStyle = 0x2040000;
const char* const kResourceFile = "KVOEditParmCom";
constexpr KVOZukConstraintMode kShow = KVOZukConstraintAdd | KVOZukConstraintFlag;
constexpr KVOZukConstraintMode kRemove = KVOZukConstraintRemoval | KVOZukConstraintFlag;

// Outlives each command, so the last answer presets the button of the next panel.
int& DisplayFlag() {
  static int flag = 1;
  return flag;
}
// Set while Desactivate or Cancel run Activate to take the constraints away.
int& Removing() {
  static int removing = 0;
  return removing;
}

// The last body below the part on the element's way up; null without a mechanical feature.
KVOBaseUnknown_var BodyOf(KVOBaseUnknown* element) {
  KVOBaseUnknown_var body;
  if (!KVOIMechanicalFeature_var(element)) return body;
  for (KVOISpecObject_var father = KVOWoxObjectQueries::FatherOf(element); father;
       father = KVOWoxObjectQueries::FatherOf(father.get())) {
    if (KVOAnswersIID(father, IID_KVOIPrtPart)) break;
    // Each body met higher up replaces the one before: with the element in B, B in A and A in the
    // part, the result is A.
    if (KVOAnswersIID(father, IID_KVOIBasicTool)) body = KVOBaseUnknown_var(father.get());
  }
  return body;
}

// A failed read counts as off.
bool ParametersDisplayed() {
  return KVOWoxObjectQueries::IsOn(KVOWoxObjectQueries::PartInfrastructureSettings(),
                                   &KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode);
}
}  // namespace

DrawShapeParmCommand::DrawShapeParmCommand(KVOBaseUnknown* element)
    : KVOStateCommand("DrawShapeParmCommand", 0, KVOCommandModeExclusive), _element(element) {}

DrawShapeParmCommand::~DrawShapeParmCommand() {
  // Cancel sets _panel to null, so a panel it has already sent to destruction is not asked twice.
  if (_panel) _panel->RequestDelayedDestruction();
}

int DrawShapeParmCommand::GetDisplayFlag() {
  return DisplayFlag();
}
void DrawShapeParmCommand::SetDisplayFlag(int flag) {
  DisplayFlag() = flag;
}

KVOString DrawShapeParmCommand::GetResourceFilename(int level) const {
  // Level 0 is this class's own resource; higher levels go to the base class, counted from 0 again
  // there.
  return level == 0 ? KVOString(kResourceFile) : KVOStateCommand::GetResourceFilename(level - 1);
}
KVOString DrawShapeParmCommand::GetResourceClass(int level) const {
  return level == 0 ? KVOString(kResourceFile) : KVOStateCommand::GetResourceClass(level - 1);
}
int DrawShapeParmCommand::IsOtherResourceFile(int level) const {
  return level == 0 ? 1 : KVOStateCommand::IsOtherResourceFile(level - 1);
}

void DrawShapeParmCommand::BuildGraph() {
  // One state without transitions: the panel's answers come through callbacks, not through the
  // graph.
  GetInitialState("StateEditParameters");
}

KVOStatusChangeRC DrawShapeParmCommand::Activate(KVOCommand*, KVONotification*) {
  ShowConstraints();
  // Never while removing: a removal at the command's end would open a panel on a command that goes.
  if (!_panel && !Removing()) OpenPanel();
  return KVOStatusChangeRCCompleted;
}

KVOStatusChangeRC DrawShapeParmCommand::Desactivate(KVOCommand*, KVONotification*) {
  RemoveConstraints();
  return KVOStatusChangeRCCompleted;
}

KVOStatusChangeRC DrawShapeParmCommand::Cancel(KVOCommand*, KVONotification*) {
  RemoveConstraints();
  // Delayed because OnOK and OnCancel call Cancel from inside a notification of this same panel.
  if (_panel) _panel->RequestDelayedDestruction();
  _panel = nullptr;
  _button = nullptr;
  return KVOStatusChangeRCCompleted;
}

void DrawShapeParmCommand::RemoveConstraints() {
  Removing() = 1;
  // Lowers the flag when the scope ends, so that the next Activate adds constraints again.
  KVOCallOnExit done([] { Removing() = 0; });
  Activate(nullptr, nullptr);
}

void DrawShapeParmCommand::ShowConstraints() {
  KVOBaseUnknown_var body = BodyOf(_element.get());
  KVOIModelEvents_var events(_element.get());
  // Without a body or model events nothing is dispatched, yet Activate still goes on to the panel.
  if (!body || !events) return;
  KVOAppendConstraint notification(body.get(), _element, Removing() ? kRemove : kShow);
  events->Dispatch(notification);
}

void DrawShapeParmCommand::OpenPanel() {
  // _panel stays null here, so a later Activate reads the setting again and may open the panel
  // then.
  if (!ParametersDisplayed()) return;
  _panel =
      new KVODlgDialog(KVOApplicationFrame::GetFrameMainWindow(), "ZukParmDisplayModePanel", kPanelStyle);
  _panel->SetFather(this);
  _panel->AddResourcePath("ZukParmDisplayModePanel", kResourceFile);
  _button = new KVODlgCheckButton(_panel, "ZukParmDisplayModeButton");
  if (DisplayFlag()) _button->SetState(KVODlgCheckButton::Checked, 0);
  AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification(),
                           KVO_COMMAND_METHOD(DrawShapeParmCommand::OnOK));
  AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(DrawShapeParmCommand::OnCancel));
  // Closing the window counts as cancelling and leaves the display flag as it was.
  AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(DrawShapeParmCommand::OnCancel));
  _panel->SetDefaultButton(KVODlgDialog::DefaultOK);
  _panel->Show();
}

void DrawShapeParmCommand::OnOK(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // Cancel nulls both pointers, so an OK arriving after it does nothing.
  if (!_panel || !_button) return;
  _panel->Hide();
  // The button must be read before Cancel forgets it.
  DisplayFlag() = _button->IsChecked();
  KVOZOLTServices(_element.get()).DisplayParameters(static_cast<unsigned char>(DisplayFlag()), 0);
  Cancel(nullptr, nullptr);
  RequestDelayedDestruction();
}

void DrawShapeParmCommand::OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (_panel) _panel->Hide();
  Cancel(nullptr, nullptr);
  RequestDelayedDestruction();
}
