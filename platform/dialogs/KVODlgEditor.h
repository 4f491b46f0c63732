#pragma once
// A text field. The user's text (SetUserValue) is sent as ValueChanged; a numeric field refuses text
// that is not a number.
#include "KVODialog.h"

class KVODlgEditor : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  static constexpr unsigned int NumericStyle = 0x10;

  KVODlgEditor(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgEditor() override;

  void SetText(const KVOUnicodeString& text) { _text = text; }
  const KVOUnicodeString& GetText() const { return _text; }
  // 0 when the text is no number.
  double GetValue() const;
  void SetValue(double value);

  HRESULT SetUserValue(const std::string& text) override;
  std::string GetValueText() const override { return _text.str(); }

 private:
  KVOUnicodeString _text;
};
