#pragma once
// What the insert and reorder panels share: their style and their read-only text fields, the moved
// element's on row 0 and the location's on row 1, right of their labels.
#include "KVODlgEditor.h"

constexpr unsigned int KVOInsertPanelStyle = 0x1041c01;

inline KVODlgEditor* KVOMakeInsertPanelField(KVODialog* panel, const char* name, int row) {
  auto* field = new KVODlgEditor(panel, name, 0x4000000);
  field->SetGridConstraints(row, 1, 1, 1, 0);
  return field;
}
