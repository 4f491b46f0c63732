#pragma once
// A header shown as a check button: pressing it toggles a state instead of starting a command. The
// state is 0 unchecked, 1 checked by a double click, 2 checked by a single click; SetCheck calls
// SetChecked or SetUnChecked, which derived headers fill. A press is scripted with Press.
#include "KVOCommandHeader.h"

class KVOCheckHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOCheckHeader(const KVOString& name, const KVOString& unused);
  ~KVOCheckHeader() override;

  // Whether the header may be offered in a context other than the one it was made in.
  void SetContextCanChange() { _contextCanChange = true; }
  int GetContextCanChange() const { return _contextCanChange ? 1 : 0; }

  int IsChecked() const { return _check; }
  // notify 1 also runs SetChecked or SetUnChecked.
  void SetCheck(int state, int notify);
  virtual void SetChecked() {}
  virtual void SetUnChecked() {}
  void SetIconBoxAutoSelect(int on) { _iconBoxAutoSelect = on; }
  int GetIconBoxAutoSelect() const { return _iconBoxAutoSelect; }
  // Whether the press under way is a double click.
  int IsModifiedWithDoubleClick() const { return _doubleClick ? 1 : 0; }

  // Starts no command: a check header toggles. Answers null.
  KVOCommand* StartCommand() override;
  // The user's press (a single or double click), which runs StartCommand.
  void Press(bool doubleClick = false);

  KVOCommandHeader* Clone() override;

 protected:
  explicit KVOCheckHeader(const KVOCommandHeader* original);

 private:
  int _check = 0;
  bool _contextCanChange = false;
  int _iconBoxAutoSelect = 0;
  bool _doubleClick = false;
};
