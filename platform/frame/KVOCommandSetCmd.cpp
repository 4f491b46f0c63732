/*
 * Changes an editor's command sets during construction, keeps the result and requests its own
 * delayed destruction.
 */
#include "KVOCommandSetCmd.h"

#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOCommandSetCmd, Implementation, KVOCommand)

KVOCommandSetCmd::KVOCommandSetCmd(KVOFrmEditor* editor, const KVOString& name, int action,
                                   KVOCommand* father)
    : KVOCommand(father, KVOString("KVOCommandSetCmd"), KVOCommandModeShared) {
  // A push needs a name, while a pop hands even an empty one to the editor.
  if (editor && !name.str().empty() && action == Push) {
    editor->PushCommandSet(name);
    _result = S_OK;
  } else if (editor && action == Pop) {
    _result = editor->PopCommandSet(name);
  }
  RequestDelayedDestruction();
}

KVOCommandSetCmd::~KVOCommandSetCmd() = default;
