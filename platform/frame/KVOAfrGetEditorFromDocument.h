#pragma once
// The editor of the document (the first alive on it), or null.
#include "KVOFrmEditor.h"

inline KVOFrmEditor* KVOAfrGetEditorFromDocument(KVOBaseUnknown* document) {
  return KVOFrmEditor::GetEditorOfDocument(document);
}
