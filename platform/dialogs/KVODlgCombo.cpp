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

void KVODlgCombo::SetSelect(int index, int notify) {
  _selected = (index >= 0 && index < _lines.Size()) ? index : -1;
  if (notify) Notify(SelectKind());
}

HRESULT KVODlgCombo::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  int at = _lines.Locate(KVOUnicodeString(text));
  if (!at) return E_INVALIDARG;
  SetSelect(at - 1, 1);
  return S_OK;
}
