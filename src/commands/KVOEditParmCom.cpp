/*
 * Does its work in the constructor: it walks the current editor's selection and calls Edit on the
 * parameter editing found along each path. Destruction is requested even when there is no editor
 * or nothing was found.
 */
#include "KVOEditParmCom.h"

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOIEditParm.h"
#include "KVOZOLTPathAnalyse.h"

KVO_IMPLEMENT_CLASS(KVOEditParmCom, Implementation, KVOCommand)

KVOEditParmCom::KVOEditParmCom() : KVOCommand(nullptr, "KVOEditParmCom", KVOCommandModeShared) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (KVOCSO* selection = editor ? editor->GetCSO() : nullptr) {
    for (int i = 1; i <= selection->GetSize(); ++i) {
      auto* path = dynamic_cast<KVOPathElement*>(selection->GetElement(i));
      // Selected elements that are not paths are skipped.
      if (!path) continue;
      // The command made starts itself.
      if (KVOIEditParm_var editing{KVOZOLTPathAnalyse(path).Search(IID_KVOIEditParm)}) editing->Edit(path);
    }
  }
  RequestDelayedDestruction();
}

KVOEditParmCom::~KVOEditParmCom() = default;

KVOCommand* fctCreateKVOEditParmCom(void*) {
  return new KVOEditParmCom;
}
