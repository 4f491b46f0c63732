/*
 * Keeps at most one button selected among the radio buttons of a parent. User input passes through
 * Press, which checks sensitivity before SetSelected changes the flags.
 */
#include "KVODlgRadioButton.h"

KVO_IMPLEMENT_CLASS(KVODlgRadioButton, Implementation, KVODialog)

KVODlgRadioButton::KVODlgRadioButton(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgRadioButton::~KVODlgRadioButton() = default;

void KVODlgRadioButton::SetSelected(int selected, int notify) {
  _selected = selected != 0;
  // Unselecting leaves the siblings alone, so a group may have none selected; siblings cleared
  // here send nothing.
  if (_selected)
    if (KVODialog* parent = GetParent())
      for (int i = 1; i <= parent->GetChildCount(); ++i)
        if (auto* other = dynamic_cast<KVODlgRadioButton*>(parent->GetChild(i)); other && other != this)
          other->_selected = false;
  if (notify) Notify(KVODlgNotification::RadioSelect);
}

HRESULT KVODlgRadioButton::SetUserValue(const std::string& text) {
  if (text != "on" && text != "1") return E_INVALIDARG;
  return Press();
}

HRESULT KVODlgRadioButton::Press() {
  if (!GetSensitivity()) return E_FAIL;
  SetSelected(1, 1);
  return S_OK;
}
