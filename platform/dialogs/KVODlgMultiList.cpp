/*
 * Holds the rows, selection and column data of a list and renders them as text. Cells enter
 * through SetColumnItem, where AppendColumnItem also ends, and are read through GetColumnItem,
 * which answers empty outside the rows. The selection is kept as row indices, so it is valid only
 * while those rows exist. User input is resolved from first-cell texts to indices and handed to
 * SetSelect, which notifies.
 */
#include "KVODlgMultiList.h"

#include <algorithm>
#include <sstream>

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgMultiList, Implementation, KVODialog)

KVODlgMultiList::KVODlgMultiList(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgMultiList::~KVODlgMultiList() = default;

void KVODlgMultiList::SetVisibleColumnCount(int count) {
  _visibleColumns = count;
  // Only grows: with 2 columns, showing 5 makes 5, while showing 1 leaves 2.
  if (count > _columns) _columns = count;
}

HRESULT KVODlgMultiList::SetColumnTextWidth(int column, int width) {
  if (column < 0 || column >= _columns) return E_INVALIDARG;
  // Widths grow on demand; setting column 3 first makes four entries, the earlier ones 0.
  if (static_cast<int>(_widths.size()) <= column) _widths.resize(static_cast<std::size_t>(column) + 1, 0);
  _widths[static_cast<std::size_t>(column)] = width;
  return S_OK;
}

int KVODlgMultiList::GetColumnTextWidth(int column) const {
  return column >= 0 && column < static_cast<int>(_widths.size()) ? _widths[static_cast<std::size_t>(column)]
                                                                  : 0;
}

HRESULT KVODlgMultiList::SetColumnItem(int row, int column, const KVOUnicodeString& text) {
  if (row < 0 || column < 0 || column >= _columns) return E_INVALIDARG;
  while (GetRowCount() <= row) _rows.push_back({});
  Row& r = _rows[static_cast<std::size_t>(row)];
  // A new row has no cells, and an older one may be narrower than the present column count. Both
  // vectors are resized together because they share the column index.
  if (r.cells.size() < static_cast<std::size_t>(_columns)) {
    r.cells.resize(static_cast<std::size_t>(_columns));
    r.set.resize(static_cast<std::size_t>(_columns), false);
  }
  r.cells[static_cast<std::size_t>(column)] = text;
  // Marks even an empty text as set, so AppendColumnItem passes over it.
  r.set[static_cast<std::size_t>(column)] = true;
  return S_OK;
}

HRESULT KVODlgMultiList::AppendColumnItem(int column, const KVOUnicodeString& text) {
  if (column < 0 || column >= _columns) return E_INVALIDARG;
  int row = 0;
  while (row < GetRowCount()) {
    const Row& r = _rows[static_cast<std::size_t>(row)];
    // A row too narrow for the column counts as unset. With column 0 set in rows 0 and 1 and
    // column 1 only in row 0, appending to column 1 fills row 1, and appending to column 0 makes
    // row 2.
    if (static_cast<std::size_t>(column) >= r.set.size() || !r.set[static_cast<std::size_t>(column)]) break;
    ++row;
  }
  return SetColumnItem(row, column, text);
}

KVOUnicodeString KVODlgMultiList::GetColumnItem(int row, int column) const {
  if (row < 0 || row >= GetRowCount() || column < 0) return KVOUnicodeString();
  const auto& cells = _rows[static_cast<std::size_t>(row)].cells;
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                         : KVOUnicodeString();
}

void KVODlgMultiList::ClearLine() {
  _rows.clear();
  // The indices would otherwise point at rows that are gone.
  _selected.clear();
  _contextual = -1;
}

void KVODlgMultiList::SetSelect(const std::vector<int>& rows, int notify) {
  // Order and duplicates are kept: with three rows, {2, 9, 2} becomes {2, 2}.
  _selected.clear();
  for (int r : rows)
    if (r >= 0 && r < GetRowCount()) _selected.push_back(r);
  if (notify) Notify(KVODlgNotification::ListSelect);
}

HRESULT KVODlgMultiList::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  // Collected apart, so an unknown name leaves the old selection as it was and sends nothing.
  // Empty text yields no names, which clears the selection and still notifies.
  std::vector<int> rows;
  std::stringstream names(text);
  std::string name;
  while (std::getline(names, name, ',')) {
    int found = -1;
    // The first row with the name wins; blanks around commas are not trimmed.
    for (int r = 0; r < GetRowCount() && found < 0; ++r)
      if (GetColumnItem(r, 0).str() == name) found = r;
    if (found < 0) return E_INVALIDARG;
    rows.push_back(found);
  }
  SetSelect(rows, 1);
  return S_OK;
}

HRESULT KVODlgMultiList::Press() {
  if (!GetSensitivity()) return E_FAIL;
  if (_selected.empty()) return E_FAIL;
  Notify(KVODlgNotification::ListActivate);
  return S_OK;
}

std::string KVODlgMultiList::GetValueText() const {
  std::string out;
  for (int r : _selected) {
    if (!out.empty()) out += ",";
    out += GetColumnItem(r, 0).str();
  }
  return out;
}

std::string KVODlgMultiList::GetDumpDetails() const {
  std::string out;
  // This list type is indexed from 1, unlike the rows.
  for (int i = 1; i <= _titles.Size(); ++i) out += (i == 1 ? " columns=" : "|") + _titles[i].str();
  return out;
}

void KVODlgMultiList::DumpRows(std::string& out, int depth) const {
  for (int r = 0; r < GetRowCount(); ++r) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += std::find(_selected.begin(), _selected.end(), r) != _selected.end() ? "> " : "  ";
    // Runs over the column count, so cells never filled still get their separator.
    for (int c = 0; c < _columns; ++c) out += (c ? " | " : "") + GetColumnItem(r, c).str();
    out += "\n";
  }
}
