#pragma once
// The panel that names a new part before its window opens, with the creation options of a new part
// when asked for.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"

class KVODocument;
class KVOFrmEditor;
class KVOPartEdit;

class KVO_EXPORT KVOWoxPanelNewPart : public KVOFrmDialog {
 public:
  // Least form: shows no panel, asks no name and offers no options; the window opens at once under the
  // document's own name, and the panel ends.
  KVOWoxPanelNewPart(KVOPartEdit* documentEdit, KVOFrmEditor* editor, KVODocument* document, int options);
  ~KVOWoxPanelNewPart() override;

  int GetOptions() const { return _options; }

 private:
  KVOPartEdit* _documentEdit;
  KVOFrmEditor* _editor;
  KVODocument* _document;
  int _options;
};
