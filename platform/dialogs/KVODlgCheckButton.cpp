#include "KVODlgCheckButton.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgCheckButton, Implementation, KVODialog)

KVODlgCheckButton::KVODlgCheckButton(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgCheckButton::~KVODlgCheckButton() = default;

HRESULT KVODlgCheckButton::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  if (text == "1" || text == "on")
    _state = true;
  else if (text == "0" || text == "off")
    _state = false;
  else
    return E_INVALIDARG;
  Notify(KVODlgNotification::ValueChanged);
  return S_OK;
}

HRESULT KVODlgCheckButton::Press() {
  if (!GetSensitivity()) return E_FAIL;
  _state = !_state;
  Notify(KVODlgNotification::ValueChanged);
  return S_OK;
}
