/*
 * Keeps a header in at most one editor's manager: Join leaves the old one first and records header
 * and editor only after adding, so Leave undoes exactly that.
 */
#include "KVOZOLTHeaderRegistration.h"

#include "KVOFrmEditor.h"
#include "KVOIZOLTCmdHeaderManager.h"

void KVOZOLTHeaderRegistration::Join(KVOCommandHeader* header) {
  Leave();
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOIZOLTCmdHeaderManager_var manager(editor);
  if (!manager || !header) return;
  manager->AddHeader(header);
  _header = header;
  _editor = editor;
}

void KVOZOLTHeaderRegistration::Leave() {
  KVOIZOLTCmdHeaderManager_var manager(_editor.Raw());
  if (manager) manager->RemoveHeader(_header);
  _editor = nullptr;
  _header = nullptr;
}
