#pragma once
// A radio button: selected or not. Selecting one, as the user does (Press or the value "on"),
// unselects the radio buttons beside it (those of the same parent) and sends RadioSelect.
#include "KVODialog.h"

class KVODlgRadioButton : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgRadioButton(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgRadioButton() override;

  // As the program; selecting unselects the others beside it.
  void SetSelected(int selected, int notify = 0);
  int IsSelected() const { return _selected ? 1 : 0; }

  HRESULT SetUserValue(const std::string& text) override;
  HRESULT Press() override;
  std::string GetValueText() const override { return _selected ? "on" : "off"; }

 private:
  bool _selected = false;
};
