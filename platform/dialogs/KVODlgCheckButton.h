#pragma once
// A check button: state 0 (off) or 1 (on). The user's value is "0", "1", "on" or "off".
#include "KVODialog.h"

class KVODlgCheckButton : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgCheckButton(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgCheckButton() override;

  void SetState(int state) { _state = state != 0; }
  int GetState() const { return _state ? 1 : 0; }

  HRESULT SetUserValue(const std::string& text) override;
  // Toggles the state, as a click does.
  HRESULT Press() override;
  std::string GetValueText() const override { return _state ? "on" : "off"; }

 private:
  bool _state = false;
};
