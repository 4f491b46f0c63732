#pragma once
// A list of lines shown in a box of some visible lines, one of them selected: a combo that shows its
// lines. The user's selection sends ListSelect; the dump shows every line.
#include "KVODlgCombo.h"

class KVODlgSelectorList : public KVODlgCombo {
  KVO_DECLARE_CLASS
 public:
  KVODlgSelectorList(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgSelectorList() override;

  void SetVisibleLineCount(int count) { _visibleLines = count; }
  int GetVisibleLineCount() const { return _visibleLines; }

 protected:
  const char* SelectKind() const override { return KVODlgNotification::ListSelect; }
  void DumpRows(std::string& out, int depth) const override;

 private:
  int _visibleLines = 0;
};
