#pragma once
// A check button: Checked (0x40000) or Unchecked (0x80000). The user's value is "on" or "off" ("1" and
// "0" too); the user's change, and SetState with notification, send CheckStateChange.
#include "KVODialog.h"

class KVODlgCheckButton : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  static constexpr int Checked = 0x40000;
  static constexpr int Unchecked = 0x80000;

  KVODlgCheckButton(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgCheckButton() override;

  // Checked or Unchecked; anything else counts as Unchecked.
  void SetState(int state, int notify = 0);
  int GetState() const { return _checked ? Checked : Unchecked; }
  int IsChecked() const { return _checked ? 1 : 0; }

  HRESULT SetUserValue(const std::string& text) override;
  // Toggles the state, as a click does.
  HRESULT Press() override;
  std::string GetValueText() const override { return _checked ? "on" : "off"; }

 private:
  bool _checked = false;
};
