#pragma once
// A command header shown in a toolbar as a combo instead of a button. The header keeps the lines, the
// selection and the visible sizes, and keeps every toolbar's combo in step with them; a toolbar that
// shows it later starts from what is kept. It starts no command: a subclass reacts to the user's
// selection (OnComboSelect) and to the list dropping down (OnComboDrop).
#include "KVOCommandHeader.h"
#include "KVOInterface.h"
#include "KVOListPtr.h"
#include "KVOListValKVOUnicodeString.h"

class KVODlgCombo;
class KVOMechComboRepTBar;

class KVO_EXPORT KVOMechComboHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOMechComboHeader(const KVOString& name, int comboStyle);
  ~KVOMechComboHeader() override;

  // Before the line at position (from 0); appended for any position outside the lines.
  void AddLine(const KVOUnicodeString& text, int position, int lineState);
  void ClearLines();
  void SetVisibleTextWidth(int width);
  void SetVisibleTextHeight(int height);
  // Passed on, not kept: a later toolbar's combo does not get it.
  void SetDropDownTextWidth(int width);
  // From -1 (none) to below the number of lines; any other index changes nothing. Answers the selection.
  int SetSelect(int index, int notify);
  void ClearSelect();

  const KVOListValKVOUnicodeString& GetTexts() const { return _texts; }
  int GetSelected() const { return _selected; }
  int GetVisibleTextWidth() const { return _visibleTextWidth; }
  int GetVisibleTextHeight() const { return _visibleTextHeight; }
  int GetComboStyle() const { return _comboStyle; }
  const KVOListPtr<KVOMechComboRepTBar>& GetReps() const { return _reps; }

  // Null without a starter.
  KVOCmdStarterRep* CreateToolbarRep(KVOCmdStarter* starter, KVODialog* dialog) override;
  void DestroyToolbarRep(KVOCmdStarter* starter) override;
  KVOCommand* StartCommand() override;

  virtual void OnComboSelect(KVODlgCombo* combo);
  virtual void OnComboDrop(KVODlgCombo* combo);

  // A representation that goes by another way than DestroyToolbarRep (with its toolbar) is forgotten.
  void ForgetRep(KVOMechComboRepTBar* rep);

 private:
  template <class Step>
  void ForEachCombo(Step step);

  KVOListPtr<KVOMechComboRepTBar> _reps;
  int _comboStyle;
  KVOListValKVOUnicodeString _texts;
  int _selected = -1;
  int _visibleTextWidth = 20;
  int _visibleTextHeight = 10;
};
