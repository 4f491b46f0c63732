#pragma once
// A text field, of one line or several. The user's text (SetUserValue) is sent as EditorModify; a
// numeric field refuses text that is not a number. The visible size is in characters and lines.
#include "KVODialog.h"

class KVODlgEditor : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  static constexpr unsigned int NumericStyle = 0x10;

  KVODlgEditor(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgEditor() override;

  void SetText(const KVOUnicodeString& text) { _text = text; }
  const KVOUnicodeString& GetText() const { return _text; }
  // Appends a line (after a line break when there is text already).
  void AddLine(const KVOUnicodeString& line);
  // 0 when the text is no number.
  double GetValue() const;
  void SetValue(double value);

  void SetVisibleTextWidth(int width) { _visibleWidth = width; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleTextHeight(int height) { _visibleHeight = height; }
  int GetVisibleTextHeight() const { return _visibleHeight; }

  HRESULT SetUserValue(const std::string& text) override;
  // The text, its line breaks shown as "\n".
  std::string GetValueText() const override;

 private:
  KVOUnicodeString _text;
  int _visibleWidth = 0;
  int _visibleHeight = 0;
};
