#pragma once
// The panel that names a new shape before its window opens.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"

class KVODocument;
class KVOFrmEditor;
class KVOPartEdit;

class KVO_EXPORT KVOWoxPanelNewShape : public KVOFrmDialog {
 public:
  // Least form: shows no panel and asks no name; the window opens at once under the document's own name,
  // and the panel ends.
  KVOWoxPanelNewShape(KVOPartEdit* documentEdit, KVOFrmEditor* editor, KVODocument* document);
  ~KVOWoxPanelNewShape() override;

 private:
  KVOPartEdit* _documentEdit;
  KVOFrmEditor* _editor;
  KVODocument* _document;
};
