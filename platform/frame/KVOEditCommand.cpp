/*
 * Swaps the editor's UI-active path for the edited object's and, on request, swaps it back when
 * the edition ends.
 */
#include "KVOEditCommand.h"

#include "KVOCommandSelector.h"
#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOEditCommand, Implementation, KVOCommand)

KVOEditCommand::KVOEditCommand(const KVOPathElement& path)
    : KVOCommand(nullptr, "Edit"), _path(path), _editor(KVOFrmEditor::GetCurrentEditor()) {}

KVOEditCommand::~KVOEditCommand() = default;

void KVOEditCommand::PrepareActivation() {
  auto* editor = dynamic_cast<KVOFrmEditor*>(_editor.Raw());
  if (!editor) return;
  // Read before the next line overwrites it; End restores from it.
  _before = editor->GetUIActiveObject();
  editor->SetUIActiveObject(_path);
}

HRESULT KVOEditCommand::End() {
  if (_ended) return E_FAIL;
  // Raised before the selector is called, so a nested End, as through EndAfterCancel, answers
  // E_FAIL.
  _ended = true;
  if (KVOCommandSelector* selector = KVOCommandSelector::GetCommandSelectorInstance(this))
    selector->EndCommand(this);
  auto* editor = dynamic_cast<KVOFrmEditor*>(_editor.Raw());
  if (_deactivateOnEnd && editor && !editor->IsClosed()) editor->SetUIActiveObject(_before);
  RequestDelayedDestruction();
  return S_OK;
}
