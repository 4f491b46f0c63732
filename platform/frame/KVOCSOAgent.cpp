#include "KVOCSOAgent.h"

#include "KVOSelectionNotification.h"

KVO_IMPLEMENT_CLASS(KVOCSOAgent, Implementation, KVOAcquisitionAgent)

KVOCSOAgent::KVOCSOAgent(const KVOString& name, KVOEngineBehavior behavior)
    : KVOAcquisitionAgent(name, nullptr, behavior) {}

KVOCSOAgent::~KVOCSOAgent() = default;

int KVOCSOAgent::SendSelection(KVODialogAgent* agent, const KVOPathElement& path) {
  if (!agent) return 0;
  KVOClassHandle<KVOSelectionNotification> selection(new KVOSelectionNotification(path));
  return agent->TakeNotification(this, selection.get());
}
