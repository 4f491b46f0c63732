#include "KVOForeignCommand.h"

#include "KVOCommandSelector.h"

KVO_IMPLEMENT_CLASS(KVOForeignCommand, Implementation, KVOCommand)

KVOForeignCommand::KVOForeignCommand(const KVOString& argument)
    : KVOCommand(nullptr, "KVOForeignCommand", KVOCommandModeExclusive), _argument(argument) {}

KVOForeignCommand::~KVOForeignCommand() = default;

KVOCommand* KVOForeignCommand::Create(KVOString* argument) {
  return new KVOForeignCommand(argument ? *argument : KVOString());
}

KVOStatusChangeRC KVOForeignCommand::Activate(KVOCommand* from, KVONotification* notification) {
  KVOCommand::Activate(from, notification);
  if (auto* selector = dynamic_cast<KVOCommandSelector*>(GetFather()))
    selector->EndCommand(this);
  else
    DesactivateNow(this, nullptr);
  RequestDelayedDestruction();
  return KVOStatusChangeRCCompleted;
}
