/*
 * Builds a small dialog with a title and one check box, and keeps the box's choice outside the
 * dialog. Build reads the stored choice to set the box, OnChildren writes it back at each change,
 * and the static accessors give it to other code without a panel. Construction only ties the panel
 * to its command; Build must follow to create the contents.
 */
#include "KVOPanelResetPrtProperties.h"

#include "KVOApplicationFrame.h"
#include "KVODlgCheckButton.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVOIAlias.h"
#include "KVOMsgCatalog.h"
#include "KVOTrace.h"

KVO_IMPLEMENT_CLASS(KVOPanelResetPrtProperties, Implementation, KVODlgDialog)

namespace {
constexpr unsigned int kPanelStyle = 0x1601c00;
constexpr unsigned int kFrameStyle = 0xc0001;
const char* const kCatalog = "KVOPrtProperties";
const char* const kResourcePath = "KVOPrtProperties.PanelResetPrtProperties";

const KVOTrace& PropertiesTrace() {
  static const KVOTrace trace("Properties_UI");
  return trace;
}

// The panel's "Children" choice, for the life of the loaded library.
int& ChildrenOption() {
  // One value shared by all panels, so a new panel opens with the last choice made.
  static int option = 0;
  return option;
}

// Writes the lines on entering and leaving an operation.
class Traced {
 public:
  // The operation's name is kept as a pointer, so it must outlive the object; string literals do.
  // The leaving line comes from the destructor and is written whichever way the scope ends.
  explicit Traced(const char* operation) : _operation(operation) {
    PropertiesTrace().Print("   -> KVOPanelResetPrtProperties::%s", _operation);
  }
  ~Traced() { PropertiesTrace().Print("   <- KVOPanelResetPrtProperties::%s", _operation); }
  Traced(const Traced&) = delete;
  Traced& operator=(const Traced&) = delete;

 private:
  const char* _operation;
};
}  // namespace

KVOPanelResetPrtProperties::KVOPanelResetPrtProperties(KVOCommand* command, const KVOISpecObject_var& feature)
    : KVODlgDialog(KVOApplicationFrame::GetFrameMainWindow(), "PanelResetPrtProperties", kPanelStyle),
      _feature(feature),
      _command(command) {
  Traced traced("KVOPanelResetPrtProperties");
  SetFather(_command);
}

KVOPanelResetPrtProperties::~KVOPanelResetPrtProperties() {
  Traced traced("~KVOPanelResetPrtProperties");
}

int KVOPanelResetPrtProperties::GetChildrenOption() {
  return ChildrenOption();
}

void KVOPanelResetPrtProperties::SetChildrenOption(int option) {
  ChildrenOption() = option;
}

void KVOPanelResetPrtProperties::Build() {
  Traced traced("Build");
  AddResourcePath(kResourcePath, kCatalog);
  _frame = new KVODlgFrame(this, "MainFrame", kFrameStyle);
  _frame->SetGridConstraints(0, 0, 1, 1, 0);
  KVOUnicodeString title;
  // With a feature, the alias follows the prompt, as in "Reset graphic properties of " and then
  // the alias; without one, the general text stands alone. Built-in English texts step in when the
  // resource gives an empty one.
  if (_feature) {
    const KVOIAlias_var alias(_feature.get());
    title = GetResourceText("TypePrompt.Title");
    if (title.IsEmpty()) title = "Reset graphic properties of ";
    if (alias) title = title.str() + alias->GetAlias().str();
  } else {
    title = GetResourceText("TypePrompt2.Title");
    if (title.IsEmpty()) title = "Reset graphic properties of selected objects ";
  }
  _title = new KVODlgLabel(_frame, "");
  _title->SetGridConstraints(0, 0, 1, 1, 0);
  _title->SetTitle(title);
  _children = new KVODlgCheckButton(_frame, "Children");
  _children->SetGridConstraints(1, 0, 1, 1, 0);
  // Only the value 1 checks the box; any other option shows it unchecked.
  _children->SetState(ChildrenOption() == 1 ? KVODlgCheckButton::Checked : KVODlgCheckButton::Unchecked);
  AddAnalyseNotificationCB(_children, _children->GetChkBModifyNotification(),
                           KVO_COMMAND_METHOD(KVOPanelResetPrtProperties::OnChildren));
}

void KVOPanelResetPrtProperties::OnChildren(KVOCommand*, KVONotification*, KVOCommandClientData) {
  const int state = _children->GetState();
  PropertiesTrace().Print("      state = %d", state);
  // Stored at the click, without waiting for OK. Any state other than Checked counts as 0.
  ChildrenOption() = state == KVODlgCheckButton::Checked ? 1 : 0;
}
