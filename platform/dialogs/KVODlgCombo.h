#pragma once
// A list of lines of which one may be selected (from 0; -1 for none). The user picks a line by its
// text, which sends ComboSelect; so does SetSelect with notification.
#include "KVODialog.h"
#include "KVOListValKVOUnicodeString.h"

class KVODlgCombo : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgCombo(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgCombo() override;

  void SetLine(const KVOUnicodeString& line) { _lines.Append(line); }
  void ClearLine();
  int GetLineCount() const { return _lines.Size(); }
  // From 0; empty outside.
  KVOUnicodeString GetLine(int index) const;
  // An index outside the lines selects none.
  void SetSelect(int index, int notify = 0);
  int GetSelect() const { return _selected; }

  // E_INVALIDARG when no line has that text.
  HRESULT SetUserValue(const std::string& text) override;
  std::string GetValueText() const override { return GetLine(_selected).str(); }

 protected:
  // The kind a selection sends.
  virtual const char* SelectKind() const { return KVODlgNotification::ComboSelect; }

 private:
  KVOListValKVOUnicodeString _lines;
  int _selected = -1;
};
