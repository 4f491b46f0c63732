#include "KVODialogAgent.h"

#include <algorithm>

#include "KVOFrmEditor.h"
#include "KVONotification.h"

KVO_IMPLEMENT_CLASS(KVODialogAgent, Implementation, KVOCommand)

KVODialogAgent::KVODialogAgent(const KVOString& name, KVOEngineBehavior behavior, KVOCommandMode mode)
    : KVOCommand(nullptr, name, mode), _behavior(behavior), _editor(KVOFrmEditor::GetCurrentEditor()) {}

KVODialogAgent::~KVODialogAgent() = default;

KVOFrmEditor* KVODialogAgent::GetEditor() const {
  return dynamic_cast<KVOFrmEditor*>(_editor.Raw());
}

void KVODialogAgent::AcceptOnNotify(KVOCommand* sender, const char* kind) {
  _accepted.push_back({sender, kind ? kind : ""});
}

void KVODialogAgent::AcceptOnNotify(KVOCommand* sender, KVONotification* notification) {
  AcceptOnNotify(sender, notification ? notification->IsA() : nullptr);
}

void KVODialogAgent::IgnoreOnNotify(KVOCommand* sender, const char* kind) {
  std::string k = kind ? kind : "";
  std::erase_if(_accepted, [&](const Acceptance& a) { return a.sender == sender && a.kind == k; });
}

int KVODialogAgent::IsAccepted(KVOCommand* sender, KVONotification* notification) const {
  if (AcceptsImplicitly(sender, notification)) return 1;
  for (const Acceptance& a : _accepted) {
    if (a.sender && a.sender != sender) continue;
    if (a.kind.empty() || (notification && notification->IsAKindOf(a.kind.c_str()))) return 1;
  }
  return 0;
}

KVONotification* KVODialogAgent::GetLastNotification() const {
  return dynamic_cast<KVONotification*>(_last.get());
}

void KVODialogAgent::SetOutput(bool valued, KVONotification* notification) {
  _valued = valued;
  _last = notification;
}

void KVODialogAgent::InitializeAcquisition() {
  _valued = false;
  _last = nullptr;
}

int KVODialogAgent::TakeNotification(KVOCommand* sender, KVONotification* notification) {
  if (!IsAccepted(sender, notification)) return 0;
  if (!Valuate(sender, notification)) return 0;
  _valued = true;
  _last = notification;
  return 1;
}

int KVODialogAgent::Valuate(KVOCommand*, KVONotification*) {
  return 1;
}

int KVODialogAgent::AcceptsImplicitly(KVOCommand*, KVONotification*) const {
  return 0;
}
