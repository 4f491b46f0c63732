#pragma once
// A text field, of one line or several. The user's text (SetUserValue) replaces the whole text, the
// selection with it, and is sent as EditorModify; a numeric field refuses text that is not a number. The
// visible size is in characters and lines.
#include "KVODialog.h"

class KVODlgEditor : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  static constexpr unsigned int NumericStyle = 0x10;

  KVODlgEditor(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgEditor() override;

  // With selected non-zero the whole text is selected, as for a proposal the user types over.
  void SetText(const KVOUnicodeString& text, int selected = 0) {
    _text = text;
    _selected = selected != 0;
  }
  const KVOUnicodeString& GetText() const { return _text; }
  int IsTextSelected() const { return _selected ? 1 : 0; }
  // The line of that index, from 0; empty past the last.
  KVOUnicodeString GetLine(int index) const;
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
  bool _selected = false;
  int _visibleWidth = 0;
  int _visibleHeight = 0;
};
