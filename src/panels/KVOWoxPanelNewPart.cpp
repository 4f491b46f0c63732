#include "KVOWoxPanelNewPart.h"

#include "KVOPartEdit.h"

KVOWoxPanelNewPart::KVOWoxPanelNewPart(KVOPartEdit* documentEdit, KVOFrmEditor* editor, KVODocument* document,
                                       int options)
    : KVOFrmDialog("KVOWoxPanelNewPart", 0x40E00),
      _documentEdit(documentEdit),
      _editor(editor),
      _document(document),
      _options(options) {
  if (_documentEdit && _editor && _document) _documentEdit->CreatePartWindow(_editor, KVOUnicodeString());
  RequestDelayedDestruction();
}

KVOWoxPanelNewPart::~KVOWoxPanelNewPart() = default;
