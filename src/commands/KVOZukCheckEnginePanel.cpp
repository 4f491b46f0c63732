/*
 * Runs the model checker on the UI-active part and shows the invalidities as text. The panel
 * either offers options and checks on demand, or only displays messages it already has; _checked,
 * when set before Build, selects the second form. ApplyCB turns the controls into check kinds and
 * levels, RunCheck fills _messages and SetText displays them. The choices live in one Options
 * object shared by the panels, which BuildOptions reads and UpdateOptions writes.
 * RecordConfiguration has to run before Build, since it decides whether there is a dialog at all.
 */
#include "KVOZukCheckEnginePanel.h"

#include <vector>

#include "KVOApplicationFrame.h"
#include "KVODlgCheckButton.h"
#include "KVODlgCombo.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgRadioButton.h"
#include "KVOEnv.h"
#include "KVOFrmEditor.h"
#include "KVOGofCheckEngine.h"
#include "KVOGofCheckInvalidityConvertToString.h"
#include "KVOGofSimulationCheck.h"
#include "KVOIPrtPart.h"
#include "KVOListValKVOString.h"
#include "KVORecord.h"
#include "KVOZOLTPathAnalyse.h"

KVO_IMPLEMENT_CLASS(KVOZukCheckEnginePanel, Implementation, KVOFrmDialog)

namespace {
constexpr unsigned int kCommandStyle = 0xc00;
constexpr unsigned int kMessageStyle = 0x10000000;
constexpr unsigned int kFrameStyle = 0x80000;
constexpr unsigned int kEditorStyle = 0x4080000;
constexpr unsigned int kComboStyle = 0x40000;
const char* const kNoBehaviour = "none";

// The user's last choices, for the life of the loaded library.
struct Options {
  int warnings = 1;
  int errors = 1;
  int dataModel = 1;
  int interfaces = 1;
  int state = 1;  // 0: "Simulation "
  // The selected place in the combo, not the name, so it relies on the check list coming in the
  // same order each time.
  int behaviour = 0;
};
Options& Remembered() {
  static Options options;
  return options;
}

// The automatic check of journal captures and replays is off while the variable is set.
bool NoAutoApply() {
  return KVOGetEnvOnce("KVOGofNoAutoApply") != nullptr;
}

// A button that was never made counts as off, so the option getters also work on a panel without
// options.
int IsOn(const KVODlgCheckButton* button) {
  return button && button->IsChecked() ? 1 : 0;
}

KVODlgCheckButton* MakeCheck(KVODialog* parent, const char* name, int row, int checked) {
  auto* button = new KVODlgCheckButton(parent, name);
  button->SetGridConstraints(row, 0, 1, 1, 0);
  button->SetState(checked ? KVODlgCheckButton::Checked : KVODlgCheckButton::Unchecked);
  return button;
}

// Gives a null handle when there is no current editor, which RunCheck takes as no part.
KVOBaseUnknown_var UIActivePart() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (!editor) return KVOBaseUnknown_var();
  return KVOZOLTPathAnalyse(&editor->GetUIActiveObject()).Search(IID_KVOIPrtPart);
}
}  // namespace

KVOZukCheckEnginePanel::KVOZukCheckEnginePanel() : KVOFrmDialog("CheckEnginePanel", kCommandStyle) {
  Init();
}

KVOZukCheckEnginePanel::KVOZukCheckEnginePanel(KVODialog* parent, KVOCommand*,
                                               KVOListValKVOUnicodeString& messages)
    : KVOFrmDialog(parent, "CheckEnginePanel", kMessageStyle) {
  // Has to come before the assignments below, because it resets _checked. With at least one
  // message the panel only displays; with an empty list it offers the options as usual.
  Init();
  _messages = messages;
  _checked = _messages.Size() > 0;
  Build();
  SetText();
}

KVOZukCheckEnginePanel::~KVOZukCheckEnginePanel() = default;

int KVOZukCheckEnginePanel::GetModelOpt() const {
  return IsOn(_dataModel);
}
int KVOZukCheckEnginePanel::GetInterfaceOpt() const {
  return IsOn(_interfaces);
}
int KVOZukCheckEnginePanel::GetWarningOpt() const {
  return IsOn(_warnings);
}
int KVOZukCheckEnginePanel::GetErrorOpt() const {
  return IsOn(_errors);
}
int KVOZukCheckEnginePanel::GetStateRadio() const {
  return _state && _state->IsSelected() ? 1 : 0;
}

// Puts the panel in its unbuilt state. The null pointers matter: the getters, SetText and the
// connections in Build test them to know which controls exist.
void KVOZukCheckEnginePanel::Init() {
  _checked = false;
  _build = true;
  _mainFrame = _levels = _stateFrame = _checks = nullptr;
  _editor = nullptr;
  _state = _simulation = nullptr;
  _behaviors = nullptr;
  _warnings = _errors = _dataModel = _interfaces = nullptr;
}

// Makes the automatic check of a journal capture or replay: data model only, errors only. Returns
// 1 when it took this path and 0 when the panel should open normally. As it sets _checked, a
// second call does nothing.
int KVOZukCheckEnginePanel::RecordConfiguration() {
  KVORecord* record = KVORecord::GetMain();
  if (NoAutoApply() || !KVOFrmEditor::GetCurrentEditor() || _checked || !record ||
      (!record->IsCapture() && !record->IsReplay()))
    return 0;
  // Without a part nothing is found either: no dialog then.
  RunCheck(KVOGofCheckEngine::DataModel, "", KVOGofCheckEngine::Error);
  // With no message, Build destroys the panel instead of showing it; with some, it shows them
  // without the options.
  if (_messages.Size() == 0) _build = false;
  _checked = true;
  return 1;
}

// Returns false only when there is no active part, and then leaves the earlier messages in place.
// Otherwise they are dropped first, so results of two checks never mix.
bool KVOZukCheckEnginePanel::RunCheck(int kinds, const char* behaviour, int levels) {
  KVOBaseUnknown_var part = UIActivePart();
  if (!part) return false;
  _messages.RemoveAll();
  std::vector<KVOGofCheckInvalidity> invalidities;
  if (KVOGofCheckEngine::Check(part.get(), kinds, behaviour, levels, invalidities))
    KVOGofCheckInvalidityConvertToString(invalidities, _messages);
  return true;
}

void KVOZukCheckEnginePanel::Build() {
  if (!_build) {
    RequestDelayedDestruction();
    return;
  }
  _mainFrame = new KVODlgFrame(this, "MainFrame", kFrameStyle);
  _mainFrame->SetGridConstraints(0, 0, 1, 1, 15);  // attached on four sides
  _editor = new KVODlgEditor(_mainFrame, "Editor", kEditorStyle);
  _editor->SetVisibleTextWidth(60);
  _editor->SetVisibleTextHeight(25);
  _editor->SetGridConstraints(0, 0, 1, 1, 15);
  // The option frames exist only when there is no result yet; in a display-only panel their
  // pointers stay null.
  if (!_checked) BuildOptions(_mainFrame);

  SetOKTitle("Check");
  SetCancelTitle("Close");
  SetDefaultButton(DefaultCancel);
  // Without option controls ApplyCB would read them all as off and ask for a simulation check with
  // no level, so the button is disabled.
  if (_checked) SetOKSensitivity(Disabled);

  AddAnalyseNotificationCB(this, GetDiaOKNotification(), KVO_COMMAND_METHOD(KVOZukCheckEnginePanel::ApplyCB));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(KVOZukCheckEnginePanel::QuitCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(KVOZukCheckEnginePanel::QuitCB));
  // Connected after BuildOptions has set the remembered states, so setting them cannot call
  // UpdateOptions while other controls are still missing.
  for (KVODialog* control : std::initializer_list<KVODialog*>{_warnings, _errors, _dataModel, _interfaces}) {
    if (control)
      AddAnalyseNotificationCB(control, control->GetChkBModifyNotification(),
                               KVO_COMMAND_METHOD(KVOZukCheckEnginePanel::UpdateOptions));
  }
  for (KVODialog* control : std::initializer_list<KVODialog*>{_state, _simulation}) {
    if (control)
      AddAnalyseNotificationCB(control, control->GetRadBModifyNotification(),
                               KVO_COMMAND_METHOD(KVOZukCheckEnginePanel::UpdateOptions));
  }
  // The chosen behaviour is remembered as the other options are.
  if (_behaviors)
    AddAnalyseNotificationCB(_behaviors, _behaviors->GetComboSelectNotification(),
                             KVO_COMMAND_METHOD(KVOZukCheckEnginePanel::UpdateOptions));

  SetTitle("Modeler Checker");
  Show();
}

// Lays out the two exclusive kinds of check, State with its two boxes and Simulation with its
// behaviour combo, then the levels, each control starting from the remembered options.
void KVOZukCheckEnginePanel::BuildOptions(KVODlgFrame* main) {
  const Options& options = Remembered();
  _checks = new KVODlgFrame(main, "Checks perfomed");
  _checks->SetGridConstraints(1, 0, 1, 1, 0);
  _state = new KVODlgRadioButton(_checks, "State");
  _state->SetGridConstraints(0, 0, 1, 1, 0);
  _stateFrame = new KVODlgFrame(_checks, "StateFrame", kFrameStyle);
  _stateFrame->SetGridConstraints(1, 0, 1, 1, 0);
  _dataModel = MakeCheck(_stateFrame, "Data model   ", 0, options.dataModel);
  _interfaces = MakeCheck(_stateFrame, "Interfaces   ", 1, options.interfaces);
  _simulation = new KVODlgRadioButton(_checks, "Simulation ");
  _simulation->SetGridConstraints(2, 0, 1, 1, 0);
  _behaviors = new KVODlgCombo(_checks, "Behaviors  ", kComboStyle);
  _behaviors->SetGridConstraints(3, 0, 1, 1, 0);
  // Added first, ahead of the names from the check list, so the remembered default of 0 goes with
  // it.
  _behaviors->SetLine(kNoBehaviour);
  KVOListValKVOString names;
  KVOGofSimulationCheck::GetCheckList(names);
  for (const KVOString& name : names) _behaviors->SetLine(KVOUnicodeString(name));
  // The lines must be in the combo before the remembered place is selected.
  _behaviors->SetSelect(options.behaviour);
  (options.state ? _state : _simulation)->SetSelected(1);

  _levels = new KVODlgFrame(main, "Levels");
  _levels->SetGridConstraints(2, 0, 1, 1, 0);
  _warnings = MakeCheck(_levels, "Warnings   ", 0, options.warnings);
  _errors = MakeCheck(_levels, "Errors   ", 1, options.errors);
  // The kind not chosen offers nothing to set.
  const int state = options.state;
  _behaviors->SetSensitivity(!state);
  _dataModel->SetSensitivity(state);
  _interfaces->SetSensitivity(state);
}

// Saves all the controls whichever one changed, then switches the sensitivities: State enables the
// two boxes and disables the combo, Simulation does the reverse.
void KVOZukCheckEnginePanel::UpdateOptions(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Options& options = Remembered();
  options.warnings = GetWarningOpt();
  options.errors = GetErrorOpt();
  options.dataModel = GetModelOpt();
  options.interfaces = GetInterfaceOpt();
  options.state = GetStateRadio();
  if (_behaviors) options.behaviour = _behaviors->GetSelect();
  if (_behaviors) _behaviors->SetSensitivity(!options.state);
  if (_dataModel) _dataModel->SetSensitivity(options.state);
  if (_interfaces) _interfaces->SetSensitivity(options.state);
}

void KVOZukCheckEnginePanel::ApplyCB(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // Levels combine as bits: both boxes ticked give Error | Warning, none gives 0.
  const int levels =
      (GetErrorOpt() ? KVOGofCheckEngine::Error : 0) | (GetWarningOpt() ? KVOGofCheckEngine::Warning : 0);
  // Simulation is the default kind; the State radio replaces it with the bits of the ticked boxes,
  // and only a simulation passes a behaviour name.
  int kinds = KVOGofCheckEngine::Simulation;
  std::string behaviour;
  if (GetStateRadio()) {
    kinds = (GetModelOpt() ? KVOGofCheckEngine::DataModel : 0) |
            (GetInterfaceOpt() ? KVOGofCheckEngine::Interfaces : 0);
  } else if (_behaviors) {
    behaviour = _behaviors->GetLine(_behaviors->GetSelect()).str();
  }
  // Without an active part the text shown stays as it was.
  if (!RunCheck(kinds, behaviour.c_str(), levels)) return;
  _checked = true;
  SetText();
}

void KVOZukCheckEnginePanel::QuitCB(KVOCommand*, KVONotification*, KVOCommandClientData) {
  RequestDelayedDestruction();
}

// Writes one message a line: "A" and "B" give "A\nB\n". An empty list gives the no-invalidity text
// only after a check; before one the text stays empty, so that an unchecked part is not reported
// as correct.
void KVOZukCheckEnginePanel::SetText() {
  std::string text;
  for (const KVOUnicodeString& message : _messages) text += message.str() + "\n";
  if (_messages.Size() == 0 && _checked) text = "No invalidity detected.";
  _text = text;
  // A panel whose automatic check found nothing was never built: it has no text area.
  if (_editor) _editor->SetText(_text);
}

// Without a main window the panel is returned unbuilt. When the automatic check finds nothing,
// Build asks for its destruction, but as this is delayed the panel can still be used by SetText
// and returned.
KVOCommand* fctCreateKVOZukCheckEnginePanel(void*) {
  auto* panel = new KVOZukCheckEnginePanel;
  KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame();
  if (frame && frame->GetMainWindow()) {
    panel->RecordConfiguration();
    panel->Build();
    panel->SetText();
  }
  return panel;
}
