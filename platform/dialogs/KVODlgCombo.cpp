#include "KVODlgCombo.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgCombo, Implementation, KVODialog)

KVODlgCombo::KVODlgCombo(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgCombo::~KVODlgCombo() = default;

void KVODlgCombo::ClearLine() {
  _lines.RemoveAll();
  _selected = -1;
}

KVOUnicodeString KVODlgCombo::GetLine(int index) const {
  if (index < 0 || index >= _lines.Size()) return KVOUnicodeString();
  return _lines[index + 1];
}

void KVODlgCombo::SetSelect(int index) {
  _selected = (index >= 0 && index < _lines.Size()) ? index : -1;
}

HRESULT KVODlgCombo::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  int at = _lines.Locate(KVOUnicodeString(text));
  if (!at) return E_INVALIDARG;
  _selected = at - 1;
  Notify(KVODlgNotification::ValueChanged);
  return S_OK;
}
