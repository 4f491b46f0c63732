/*
 * Hands a transaction to the undo engine of whichever editor is current at the time of the call,
 * not when the command was made, and passes on the engine's answer.
 */
#include "KVOUndoCommand.h"

#include "KVODiaNoEngine.h"
#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOUndoCommand, Implementation, KVOCommand)

KVOUndoCommand::KVOUndoCommand(KVOCommand* father)
    : KVOCommand(father, "KVOUndoCommand", KVOCommandModeShared) {}

KVOUndoCommand::~KVOUndoCommand() = default;

HRESULT KVOUndoCommand::AddTransaction(int number) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVODiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
  if (!engine) return E_FAIL;
  return engine->CommitTransaction(number, number);
}
