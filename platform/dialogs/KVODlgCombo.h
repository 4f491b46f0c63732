#pragma once
// A list of lines of which one may be selected (from 0; -1 for none). The user picks a line by its
// text, which sends ComboSelect; so does SetSelect with notification. The user drops the list down
// (DropDown), which sends ComboDrop. The sizes are counted in characters and lines, kept for the
// toolkit to draw by.
#include <vector>
#include "KVODialog.h"

#include "KVOListValKVOUnicodeString.h"

class KVODlgCombo : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgCombo(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgCombo() override;

  // Before the line at position (from 0); at the end for any position outside the lines. The state is
  // kept with the line; a selected line stays selected.
  void SetLine(const KVOUnicodeString& line, int position = -1, int state = 0);
  int GetLineState(int index) const;
  void ClearLine();
  int GetLineCount() const { return _lines.Size(); }
  // From 0; empty outside.
  KVOUnicodeString GetLine(int index) const;
  // An index outside the lines selects none.
  void SetSelect(int index, int notify = 0);
  int GetSelect() const { return _selected; }
  void ClearSelect() { _selected = -1; }

  void SetVisibleTextWidth(int characters) { _visibleWidth = characters; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleTextHeight(int lines) { _visibleHeight = lines; }
  int GetVisibleTextHeight() const { return _visibleHeight; }
  void SetDropDownTextWidth(int characters) { _dropDownWidth = characters; }
  int GetDropDownTextWidth() const { return _dropDownWidth; }

  KVONotification* GetComboDropNotification() { return NotificationOf(KVODlgNotification::ComboDrop); }
  KVONotification* GetComboModifyNotification() { return NotificationOf(KVODlgNotification::ComboModify); }
  // As a user: drops the list down. E_FAIL while insensitive.
  HRESULT DropDown();

  // E_INVALIDARG when no line has that text.
  HRESULT SetUserValue(const std::string& text) override;
  std::string GetValueText() const override { return GetLine(_selected).str(); }

 protected:
  // The kind a selection sends.
  virtual const char* SelectKind() const { return KVODlgNotification::ComboSelect; }

 private:
  KVOListValKVOUnicodeString _lines;
  std::vector<int> _states;  // one a line
  int _selected = -1;
  int _visibleWidth = 0, _visibleHeight = 0, _dropDownWidth = 0;
};
