/*
 * Holds a two-state value that programs set through SetState and users through SetUserValue or
 * Press, both of which end in SetState with notification.
 */
#include "KVODlgCheckButton.h"

KVO_IMPLEMENT_CLASS(KVODlgCheckButton, Implementation, KVODialog)

KVODlgCheckButton::KVODlgCheckButton(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgCheckButton::~KVODlgCheckButton() = default;

void KVODlgCheckButton::SetState(int state, int notify) {
  _checked = state == Checked;
  // Sent after the change, so callbacks read the new state, and sent even when the state was
  // already the same.
  if (notify) Notify(KVODlgNotification::CheckStateChange);
}

HRESULT KVODlgCheckButton::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  if (text == "1" || text == "on")
    SetState(Checked, 1);
  else if (text == "0" || text == "off")
    SetState(Unchecked, 1);
  else
    return E_INVALIDARG;
  return S_OK;
}

HRESULT KVODlgCheckButton::Press() {
  if (!GetSensitivity()) return E_FAIL;
  SetState(_checked ? Unchecked : Checked, 1);
  return S_OK;
}
