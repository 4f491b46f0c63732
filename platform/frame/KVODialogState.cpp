/*
 * Ties agents to a state and its command, keeping them in the order added.
 */
#include "KVODialogState.h"

#include "KVOStateCommand.h"

KVO_IMPLEMENT_CLASS(KVODialogState, Implementation, KVOBaseUnknown)

KVODialogState::KVODialogState(KVOStateCommand* command, const KVOString& name)
    : _command(command), _name(name) {
  AddRef();  // the creation reference
}

KVODialogState::~KVODialogState() = default;

void KVODialogState::AddDialogAgent(KVODialogAgent* agent) {
  if (!agent) return;
  // A command added to its own state must not become its own father.
  if (!agent->GetFather() && _command && agent != static_cast<KVOCommand*>(_command))
    agent->SetFather(_command);
  // Done even when the agent already had another father.
  if (auto* held = dynamic_cast<KVOStateCommand*>(agent); held && _command) held->AddHolder(_command);
  _agents.emplace_back(agent);
}

KVODialogAgent* KVODialogState::GetAgent(int index) const {
  if (index < 1 || index > GetAgentCount()) return nullptr;
  return _agents[static_cast<std::size_t>(index - 1)].get();
}
