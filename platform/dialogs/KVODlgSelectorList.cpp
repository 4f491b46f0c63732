/*
 * Writes the combo's lines into a dump, one per row, marking the selected one.
 */
#include "KVODlgSelectorList.h"

KVO_IMPLEMENT_CLASS(KVODlgSelectorList, Implementation, KVODlgCombo)

KVODlgSelectorList::KVODlgSelectorList(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODlgCombo(parent, name, style) {}

KVODlgSelectorList::~KVODlgSelectorList() = default;

void KVODlgSelectorList::DumpRows(std::string& out, int depth) const {
  for (int i = 0; i < GetLineCount(); ++i) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    // Both indices count from 0; at depth 2 a selected line "A" becomes four spaces and "> A".
    out += (i == GetSelect() ? "> " : "  ") + GetLine(i).str() + "\n";
  }
}
