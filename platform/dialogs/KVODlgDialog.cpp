/*
 * Keeps a process-wide list of living panels and turns button presses into notifications. The
 * constructor enters a panel in the list and the destructor takes it out. A press by name goes to
 * the matching method, then through one check of button and sensitivity to Notify; the close box
 * skips the button check.
 */
#include "KVODlgDialog.h"

#include <algorithm>

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgDialog, Implementation, KVODialog)

namespace {
std::vector<KVODlgDialog*>& Panels() {
  // Built at first use, so a panel made during static initialization finds the list ready.
  static std::vector<KVODlgDialog*> panels;
  return panels;
}
}  // namespace

KVODlgDialog::KVODlgDialog(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {
  KVODialog::SetVisibility(Hidden);
  Panels().push_back(this);
}

KVODlgDialog::~KVODlgDialog() {
  std::erase(Panels(), this);
}

std::vector<KVODlgDialog*> KVODlgDialog::GetPanels() {
  // Returns a copy, so the caller may make or delete panels while walking it.
  return Panels();
}

KVODlgDialog* KVODlgDialog::FindPanel(const KVOString& name) {
  // Searches from the newest, so of two panels with the same name the later one is found.
  auto it =
      std::find_if(Panels().rbegin(), Panels().rend(), [&](KVODlgDialog* p) { return p->GetName() == name; });
  return it == Panels().rend() ? nullptr : *it;
}

std::string KVODlgDialog::GetDumpDetails() const {
  std::string out;
  struct Button {
    unsigned int bit;
    const char* name;
    const KVOUnicodeString* title;
  };
  const Button buttons[] = {{OKButton, "OK", &_okTitle},
                            {CancelButton, "Cancel", &_cancelTitle},
                            {ApplyButton, "Apply", nullptr},
                            {PreviewButton, "Preview", nullptr}};
  for (const Button& b : buttons) {
    if (!HasButton(b.bit)) continue;
    // The first button writes the heading, later ones a comma: OKCancel with the OK title Save
    // gives buttons=OK"Save",Cancel.
    out += out.empty() ? " buttons=" : ",";
    out += b.name;
    if (b.title && !b.title->IsEmpty()) out += "\"" + b.title->str() + "\"";
    if (b.bit == OKButton && !_okSensitive) out += "(insensitive)";
  }
  if (_defaultButton == DefaultOK) out += " default=OK";
  if (_defaultButton == DefaultCancel) out += " default=Cancel";
  return out;
}

int KVODlgDialog::HasButton(unsigned int button) const {
  unsigned int buttons = GetStyle() & (OKButton | CancelButton | ApplyButton | PreviewButton);
  // The default applies only when no button bit is set: style 0 has OK and Cancel, but style
  // 0x2000 has Apply alone.
  if (!buttons) buttons = OKCancel;
  return (buttons & button) ? 1 : 0;
}

int KVODlgDialog::PressIf(unsigned int button, const char* kind) {
  if (!HasButton(button) || !GetSensitivity()) return -1;
  return Notify(kind);
}

int KVODlgDialog::PressOK() {
  // The button's own switch comes first; PressIf then checks the whole panel.
  if (!_okSensitive) return -1;
  return PressIf(OKButton, KVODlgNotification::OK);
}
int KVODlgDialog::PressCancel() {
  return PressIf(CancelButton, KVODlgNotification::Cancel);
}
int KVODlgDialog::PressApply() {
  return PressIf(ApplyButton, KVODlgNotification::Apply);
}
int KVODlgDialog::PressPreview() {
  return PressIf(PreviewButton, KVODlgNotification::Preview);
}

int KVODlgDialog::CloseWindow() {
  if (!GetSensitivity()) return -1;
  return Notify(KVODlgNotification::WindowClose);
}

int KVODlgDialog::PressButton(const std::string& button) {
  if (button == "OK") return PressOK();
  if (button == "Cancel") return PressCancel();
  if (button == "Apply") return PressApply();
  if (button == "Preview") return PressPreview();
  if (button == "Close") return CloseWindow();
  return -1;
}
