/*
 * Starts editions and remembers the newest through a weak reference, so DeactivateOnEnd can reach
 * it without keeping it alive.
 */
#include "KVOExtIEdit.h"

#include "KVOCommandSelector.h"
#include "KVOEditCommand.h"
#include "KVOFrmEditor.h"

KVO_IMPLEMENT_EXTENSION(KVOExtIEdit, CodeExtension, KVOBaseUnknown, "Sketch", "Pad", "Pocket")
KVO_BOA(KVOIEdit, KVOExtIEdit)

KVOCommand* KVOExtIEdit::Activate(KVOPathElement* path) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOCommandSelector* selector = editor ? editor->GetCommandSelector() : nullptr;
  if (!path || !selector) return nullptr;
  auto* edition = new KVOEditCommand(*path);  // its creation reference, given up when it ends
  _last = edition;
  // Taken before the command starts, so the returned pointer stays valid even if the edition ends
  // during StartCommand.
  edition->AddRef();  // the caller's
  selector->StartCommand(edition);
  return edition;
}

HRESULT KVOExtIEdit::DeactivateOnEnd() {
  auto* edition = dynamic_cast<KVOEditCommand*>(_last.Raw());
  if (!edition) return E_FAIL;
  edition->DeactivateOnEnd();
  return S_OK;
}
