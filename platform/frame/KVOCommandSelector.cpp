/*
 * Runs commands as a stack in which the last living entry is the running one. StartCommand and
 * HostActivation both go through Run, which moves the command to the top and deactivates the
 * previous one if the newcomer is exclusive. EndCommand and departing children meet in ChildLeft,
 * which removes the entry and wakes the command below. Entries hold weak references, so lookups
 * skip commands that have gone.
 */
#include "KVOCommandSelector.h"

#include <algorithm>

#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOHandle.h"
#include "KVOStateCancelNotification.h"

KVO_IMPLEMENT_CLASS(KVOCommandSelector, Implementation, KVOCommand)

namespace {
KVOBaseUnknown_WR& Default() {
  static KVOBaseUnknown_WR selector;
  return selector;
}
KVOCommand* CommandOf(const KVOBaseUnknown_WR& weak) {
  return dynamic_cast<KVOCommand*>(weak.Raw());
}
}  // namespace

KVOCommandSelector::KVOCommandSelector(const KVOString& name, KVOCommand* father)
    : KVOCommand(father, name) {}

// The commands are collected top first and held, and the list is emptied before cancelling, so a
// ChildLeft call made meanwhile finds nothing to reactivate. Commands lying deactivated under an
// exclusive one are not cancelled.
KVOCommandSelector::~KVOCommandSelector() {
  std::vector<KVOClassHandle<KVOCommand>> running;
  for (auto it = _running.rbegin(); it != _running.rend(); ++it)
    if (KVOCommand* c = CommandOf(it->weak)) running.emplace_back(c);
  _running.clear();
  KVOClassHandle<KVOStateCancelNotification> why(new KVOStateCancelNotification(1));
  for (auto& c : running)
    if (c->IsActive()) c->CancelNow(this, why.get());
}

KVOCommandSelector* KVOCommandSelector::GetDefaultCommandSelectorInstance() {
  return dynamic_cast<KVOCommandSelector*>(Default().Raw());
}

void KVOCommandSelector::SetDefaultCommandSelectorInstance(KVOCommandSelector* selector) {
  Default() = selector;
}

KVOCommand* KVOCommandSelector::GetActivatedCommand() const {
  for (auto it = _running.rbegin(); it != _running.rend(); ++it)
    if (KVOCommand* c = CommandOf(it->weak)) return c;
  return nullptr;
}

HRESULT KVOCommandSelector::StartCommand(KVOCommand* command) {
  if (!command) return E_INVALIDARG;
  // Only the active command on top counts as already running; one further down is moved to the top
  // by Run.
  if (command == GetActivatedCommand() && command->IsActive()) return S_FALSE;
  command->SetFather(this);
  Run(command, this);
  return S_OK;
}

bool KVOCommandSelector::HostActivation(KVOCommand* command, KVOCommand* from) {
  Run(command, from);
  return true;
}

// With A active, starting exclusive B deactivates A and leaves the list A, B. Starting shared C
// then gives A, B, C with B still active.
void KVOCommandSelector::Run(KVOCommand* command, KVOCommand* from) {
  KVOClassHandle<KVOCommand> keep(command);
  KVOCommand* previous = GetActivatedCommand();
  if (previous != command) {
    // Removing the old entry first keeps a command from being listed twice.
    Forget(command);
    if (previous && previous->IsActive() && command->GetMode() == KVOCommandModeExclusive)
      previous->DesactivateNow(this, nullptr);
    _running.push_back({KVOBaseUnknown_WR(command), command});
  }
  if (!command->IsActive()) command->ActivateNow(from, nullptr);
}

void KVOCommandSelector::Forget(KVOCommand* command) {
  std::erase_if(_running, [command](const Running& r) { return r.weak.IsNull() || r.command == command; });
}

HRESULT KVOCommandSelector::EndCommand(KVOCommand* command) {
  auto at = std::find_if(_running.begin(), _running.end(),
                         [command](const Running& r) { return !r.weak.IsNull() && r.command == command; });
  if (!command || at == _running.end()) return E_FAIL;
  KVOClassHandle<KVOCommand> keep(command);
  if (command->IsActive()) command->DesactivateNow(this, nullptr);
  ChildLeft(command);
  return S_OK;
}

void KVOCommandSelector::ChildLeft(KVOCommand* child) {
  // The command on top, counting the child even when it leaves because it goes.
  bool wasRunning = false;
  // If exclusive B leaves the list A, B, it was running and A is asked to activate. If A leaves
  // instead, the scan stops at B and nothing is woken. This must precede Forget, which removes the
  // evidence.
  for (auto it = _running.rbegin(); it != _running.rend(); ++it)
    if (it->command == child || !it->weak.IsNull()) {
      wasRunning = it->command == child;
      break;
    }
  Forget(child);
  // The command it had deactivated takes up again.
  KVOCommand* next = GetActivatedCommand();
  if (wasRunning && next && !next->IsActive()) next->RequestStatusChange(KVOCommand::ActivationRequest);
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  if (wasRunning && layout && this == GetDefaultCommandSelectorInstance())
    GetDefaultCallbackManager(layout)->DispatchCallbacks(KVOFrmEditor::KVOFRM_CURRENT_COMMAND_END(), nullptr);
}

KVOCommandSelector* KVOCommandSelector::GetCommandSelectorInstance(KVOCommand* command, int) {
  // The search starts at the father, so a selector passed in gets its host, not itself.
  for (KVOCommand* at = command ? command->GetFather() : nullptr; at; at = at->GetFather())
    if (auto* selector = dynamic_cast<KVOCommandSelector*>(at)) return selector;
  return nullptr;
}

int KVOCommandSelector::SendToActiveCommand(KVONotification* notification) {
  KVOCommand* active = GetActivatedCommand();
  return active ? active->ReceiveNotification(this, notification) : 0;
}
