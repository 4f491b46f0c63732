/*
 * Offers the paths of the current selection set to a dialog agent one by one, each in a
 * notification sent in this agent's name. SendSelectionSet gathers the paths first, then passes
 * them through SendSelection and adds up the answers.
 */
#include "KVOCSOAgent.h"

#include <vector>

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOSelectionNotification.h"

KVO_IMPLEMENT_CLASS(KVOCSOAgent, Implementation, KVOAcquisitionAgent)

KVOCSOAgent::KVOCSOAgent(const KVOString& name, KVOEngineBehavior behavior)
    : KVOAcquisitionAgent(name, nullptr, behavior) {}

KVOCSOAgent::~KVOCSOAgent() = default;

KVOCSO* KVOCSOAgent::GetSelectionSet() const {
  KVOFrmEditor* editor = GetEditor();
  if (!editor) editor = KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

int KVOCSOAgent::SendSelection(KVODialogAgent* agent, const KVOPathElement& path) {
  if (!agent) return 0;
  KVOClassHandle<KVOSelectionNotification> selection(new KVOSelectionNotification(path));
  return agent->TakeNotification(this, selection.get());
}

int KVOCSOAgent::SendSelectionSet(KVODialogAgent* agent) {
  KVOCSO* cso = GetSelectionSet();
  if (!agent || !cso) return 0;
  std::vector<KVOClassHandle<KVOPathElement>> paths;
  for (int i = 1; i <= cso->GetSize(); ++i)
    if (auto* path = dynamic_cast<KVOPathElement*>(cso->GetElement(i))) paths.emplace_back(path);
  // Three paths answered with 1, 0 and 1 give 2; a missing agent or set has already given 0.
  int taken = 0;
  for (const auto& path : paths) taken += SendSelection(agent, *path.get());
  return taken;
}
