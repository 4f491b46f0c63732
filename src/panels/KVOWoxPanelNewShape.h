#pragma once
// The panel that names a new shape before its window opens. OK opens the window under the name, or under
// the document's own name when none was typed; Cancel or closing the panel gives the new document up. The
// panel ends itself once closed.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"

class KVODlgEditor;
class KVODocument;
class KVOFrmEditor;
class KVOPartEdit;

class KVO_EXPORT KVOWoxPanelNewShape : public KVOFrmDialog {
 public:
  KVOWoxPanelNewShape(KVOPartEdit* documentEdit, KVOFrmEditor* editor, KVODocument* document);
  ~KVOWoxPanelNewShape() override;

  // The panel's texts are in the catalog named after it.
  KVOString GetResourceFilename(int level) const override;

  // A name typed is held to the rule of new parts' names, as it becomes the shape's file name.
  void OnOK(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData);

 private:
  void Close();

  KVOPartEdit* _documentEdit;
  KVOFrmEditor* _editor;
  KVODlgEditor* _nameEditor = nullptr;
  KVODocument* _document;
};
