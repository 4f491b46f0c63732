/*
 * Makes a header's availability follow the current editor's selection set. RefreshAll picks the
 * headers of this kind from the process-wide list, and each fetches the set and passes it to the
 * virtual CheckSelection, so an override changes the rule without touching the walk.
 */
#include "KVOCommandHeaderWithCSO.h"

#include "KVOCSO.h"
#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOCommandHeaderWithCSO, Implementation, KVOCommandHeader)

KVOCommandHeaderWithCSO::KVOCommandHeaderWithCSO(const KVOString& name, const KVOString& library,
                                                 const KVOString& className, void* argument, int state)
    : KVOCommandHeader(name, library, className, argument, state) {}

KVOCommandHeaderWithCSO::KVOCommandHeaderWithCSO(const KVOCommandHeader* original)
    : KVOCommandHeader(original) {}

KVOCommandHeaderWithCSO::~KVOCommandHeaderWithCSO() = default;

// A set of one element is enough; an empty set and a null one both make the header unavailable,
// overwriting whatever availability was set before.
void KVOCommandHeaderWithCSO::CheckSelection(KVOCSO* selection) {
  if (selection && selection->GetSize() > 0)
    BecomeAvailable();
  else
    BecomeUnavailable();
}

void KVOCommandHeaderWithCSO::RefreshAvailability() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  CheckSelection(editor ? editor->GetCSO() : nullptr);
}

void KVOCommandHeaderWithCSO::RefreshAll() {
  // A check may make or end headers: the walk is over a copy, each header held while it is asked.
  for (KVOCommandHeader* header : GetHeaders())
    if (auto* withCSO = dynamic_cast<KVOCommandHeaderWithCSO*>(header)) {
      KVOClassHandle<KVOCommandHeaderWithCSO> keep(withCSO);
      withCSO->RefreshAvailability();
    }
}
