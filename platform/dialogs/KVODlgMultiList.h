#pragma once
// A list of rows of columns, with a selection of rows (from 0). The user selects rows by the text of
// their first column (several separated by commas), which sends ListSelect, and activates the
// selection (a double-click, Press), which sends ListActivate. The contextual line is the row the user
// opened the contextual menu on (-1 for none).
#include <vector>

#include "KVODialog.h"
#include "KVOListValKVOUnicodeString.h"

class KVODlgMultiList : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgMultiList(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgMultiList() override;

  void SetColumnCount(int count) { _columns = count > 0 ? count : 1; }
  int GetColumnCount() const { return _columns; }
  // As many columns are shown; the count grows to it.
  void SetVisibleColumnCount(int count);
  int GetVisibleColumnCount() const { return _visibleColumns; }
  void SetVisibleLineCount(int count) { _visibleLines = count; }
  int GetVisibleLineCount() const { return _visibleLines; }
  void SetColumnTitles(const KVOListValKVOUnicodeString& titles) { _titles = titles; }
  const KVOListValKVOUnicodeString& GetColumnTitles() const { return _titles; }
  // In characters; E_INVALIDARG outside the columns.
  HRESULT SetColumnTextWidth(int column, int width);
  int GetColumnTextWidth(int column) const;

  // Sets the text of (row, column), adding rows as needed; E_INVALIDARG outside the columns.
  HRESULT SetColumnItem(int row, int column, const KVOUnicodeString& text);
  // Sets the first row whose cell of the column is not set yet (a new row when all are).
  HRESULT AppendColumnItem(int column, const KVOUnicodeString& text);
  KVOUnicodeString GetColumnItem(int row, int column) const;
  int GetRowCount() const { return static_cast<int>(_rows.size()); }
  void ClearLine();

  // Rows outside the list are left out; with notify, ListSelect is sent.
  void SetSelect(const std::vector<int>& rows, int notify = 0);
  const std::vector<int>& GetSelect() const { return _selected; }
  void SetContextualLine(int row) { _contextual = row >= 0 && row < GetRowCount() ? row : -1; }
  int GetContextualLine() const { return _contextual; }

  HRESULT SetUserValue(const std::string& text) override;
  HRESULT Press() override;
  std::string GetValueText() const override;

 protected:
  std::string GetDumpDetails() const override;
  // Each row, its cells joined by " | ", after "> " when selected.
  void DumpRows(std::string& out, int depth) const override;

 private:
  struct Row {
    std::vector<KVOUnicodeString> cells;
    std::vector<bool> set;
  };
  int _columns = 1;
  int _visibleColumns = 0;
  int _visibleLines = 0;
  KVOListValKVOUnicodeString _titles;
  std::vector<int> _widths;
  std::vector<Row> _rows;
  std::vector<int> _selected;
  int _contextual = -1;
};
