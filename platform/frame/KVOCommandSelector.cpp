#include "KVOCommandSelector.h"

#include "KVOHandle.h"
#include "KVOStateCancelNotification.h"

KVO_IMPLEMENT_CLASS(KVOCommandSelector, Implementation, KVOCommand)

namespace {
KVOBaseUnknown_WR& Default() {
  static KVOBaseUnknown_WR selector;
  return selector;
}
}  // namespace

KVOCommandSelector::KVOCommandSelector(KVOCommand* father, const KVOString& name)
    : KVOCommand(father, name) {}

KVOCommandSelector::~KVOCommandSelector() = default;

KVOCommandSelector* KVOCommandSelector::GetDefaultCommandSelectorInstance() {
  return dynamic_cast<KVOCommandSelector*>(Default().Raw());
}

void KVOCommandSelector::SetDefaultCommandSelectorInstance(KVOCommandSelector* selector) {
  Default() = selector;
}

KVOCommand* KVOCommandSelector::GetActiveCommand() const {
  return dynamic_cast<KVOCommand*>(_active.Raw());
}

HRESULT KVOCommandSelector::StartCommand(KVOCommand* command) {
  if (!command) return E_INVALIDARG;
  KVOCommand* previous = GetActiveCommand();
  if (previous == command) return S_OK;
  if (previous && command->GetMode() == KVOCommandModeExclusive) {
    _active = nullptr;
    KVOClassHandle<KVOStateCancelNotification> why(new KVOStateCancelNotification(1));
    previous->Cancel(this, why.get());
    previous->RequestDelayedDestruction();
  }
  command->SetFather(this);
  _active = command;
  command->Activate(this, nullptr);
  return S_OK;
}

HRESULT KVOCommandSelector::EndCommand(KVOCommand* command) {
  if (!command || command != GetActiveCommand()) return E_FAIL;
  _active = nullptr;
  command->Desactivate(this, nullptr);
  return S_OK;
}

int KVOCommandSelector::SendToActiveCommand(KVONotification* notification) {
  KVOCommand* active = GetActiveCommand();
  return active ? active->ReceiveNotification(this, notification) : 0;
}
