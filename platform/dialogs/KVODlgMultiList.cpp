#include "KVODlgMultiList.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgMultiList, Implementation, KVODialog)

KVODlgMultiList::KVODlgMultiList(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgMultiList::~KVODlgMultiList() = default;

HRESULT KVODlgMultiList::SetColumnItem(int row, int column, const KVOUnicodeString& text) {
  if (row < 0 || column < 0 || column >= _columns) return E_INVALIDARG;
  while (GetRowCount() <= row) _rows.emplace_back(static_cast<std::size_t>(_columns));
  auto& cells = _rows[static_cast<std::size_t>(row)];
  if (cells.size() < static_cast<std::size_t>(_columns)) cells.resize(static_cast<std::size_t>(_columns));
  cells[static_cast<std::size_t>(column)] = text;
  return S_OK;
}

KVOUnicodeString KVODlgMultiList::GetColumnItem(int row, int column) const {
  if (row < 0 || row >= GetRowCount() || column < 0) return KVOUnicodeString();
  const auto& cells = _rows[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                         : KVOUnicodeString();
}

void KVODlgMultiList::ClearLine() {
  _rows.clear();
  _selected.clear();
}

void KVODlgMultiList::SetSelect(const std::vector<int>& rows) {
  _selected.clear();
  for (int r : rows)
    if (r >= 0 && r < GetRowCount()) _selected.push_back(r);
}

HRESULT KVODlgMultiList::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  for (int r = 0; r < GetRowCount(); ++r)
    if (GetColumnItem(r, 0).str() == text) {
      _selected = {r};
      Notify(KVODlgNotification::ValueChanged);
      return S_OK;
    }
  return E_INVALIDARG;
}

std::string KVODlgMultiList::GetValueText() const {
  std::string out;
  for (int r : _selected) {
    if (!out.empty()) out += ",";
    out += GetColumnItem(r, 0).str();
  }
  return out;
}
