#pragma once
// A list of rows of columns, with a selection of rows (from 0). The user selects the row whose first
// column has the given text.
#include <vector>

#include "KVODialog.h"

class KVODlgMultiList : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgMultiList(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgMultiList() override;

  void SetColumnCount(int count) { _columns = count > 0 ? count : 1; }
  int GetColumnCount() const { return _columns; }
  // Sets the text of (row, column), adding rows as needed; E_INVALIDARG outside the columns.
  HRESULT SetColumnItem(int row, int column, const KVOUnicodeString& text);
  KVOUnicodeString GetColumnItem(int row, int column) const;
  int GetRowCount() const { return static_cast<int>(_rows.size()); }
  void ClearLine();

  void SetSelect(const std::vector<int>& rows);
  const std::vector<int>& GetSelect() const { return _selected; }

  HRESULT SetUserValue(const std::string& text) override;
  std::string GetValueText() const override;

 private:
  int _columns = 1;
  std::vector<std::vector<KVOUnicodeString>> _rows;
  std::vector<int> _selected;
};
