#include "KVODlgDialog.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgDialog, Implementation, KVODialog)

KVODlgDialog::KVODlgDialog(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgDialog::~KVODlgDialog() = default;

int KVODlgDialog::HasButton(unsigned int button) const {
  unsigned int buttons = GetStyle() & (OKButton | CancelButton | ApplyButton | PreviewButton);
  if (!buttons) buttons = OKCancel;
  return (buttons & button) ? 1 : 0;
}

int KVODlgDialog::PressIf(unsigned int button, const char* kind) {
  if (!HasButton(button) || !GetSensitivity()) return -1;
  return Notify(kind);
}

int KVODlgDialog::PressOK() {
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
