#include "KVOWoxPanelNewShape.h"

#include "KVOPartEdit.h"

KVOWoxPanelNewShape::KVOWoxPanelNewShape(KVOPartEdit* documentEdit, KVOFrmEditor* editor,
                                         KVODocument* document)
    : KVOFrmDialog("KVOWoxPanelNewShape", 0x40E00),
      _documentEdit(documentEdit),
      _editor(editor),
      _document(document) {
  if (_documentEdit && _editor && _document) _documentEdit->CreatePartWindow(_editor, KVOUnicodeString());
  RequestDelayedDestruction();
}

KVOWoxPanelNewShape::~KVOWoxPanelNewShape() = default;
