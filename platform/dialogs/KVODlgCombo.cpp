/*
 * Keeps a list of lines, a parallel list of their states and the selected index. Callers count
 * from 0 while the line list counts from 1, hence the shifts by one.
 */
#include "KVODlgCombo.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgCombo, Implementation, KVODialog)

KVODlgCombo::KVODlgCombo(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgCombo::~KVODlgCombo() = default;

void KVODlgCombo::SetLine(const KVOUnicodeString& line, int position, int state) {
  if (position < 0 || position >= _lines.Size()) {
    _lines.Append(line);
    _states.push_back(state);
    return;
  }
  // With lines a, b and b selected (1), inserting x at 1 gives a, x, b; the selection moves to 2
  // and still means b. No selection, -1, stays put.
  _lines.InsertAt(position + 1, line);
  _states.insert(_states.begin() + position, state);
  if (_selected >= position) ++_selected;
}

int KVODlgCombo::GetLineState(int index) const {
  return index >= 0 && index < static_cast<int>(_states.size()) ? _states[index] : 0;
}

void KVODlgCombo::ClearLine() {
  _lines.RemoveAll();
  _states.clear();
  _selected = -1;
}

HRESULT KVODlgCombo::DropDown() {
  if (!GetSensitivity()) return E_FAIL;
  Notify(KVODlgNotification::ComboDrop);
  return S_OK;
}

KVOUnicodeString KVODlgCombo::GetLine(int index) const {
  if (index < 0 || index >= _lines.Size()) return KVOUnicodeString();
  return _lines[index + 1];
}

void KVODlgCombo::SetSelect(int index, int notify) {
  // An index outside the lines clears the selection, and is still notified when asked.
  _selected = (index >= 0 && index < _lines.Size()) ? index : -1;
  if (notify) Notify(SelectKind());
}

HRESULT KVODlgCombo::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  int at = _lines.Locate(KVOUnicodeString(text));
  // Locate answers from 1, so 0 means no such line and the selection is left alone.
  if (!at) return E_INVALIDARG;
  SetSelect(at - 1, 1);
  return S_OK;
}
