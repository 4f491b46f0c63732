/*
 * Decides whether a notification gives the agent a value and remembers the one that did.
 * TakeNotification filters through IsAccepted, sets the output provisionally and lets Valuate
 * confirm, revise or refuse it; InitializeAcquisition clears it for the next round.
 */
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
  // A null kind is stored as an empty string, which IsAccepted matches with anything, even a null
  // notification.
  _accepted.push_back({sender, kind ? kind : ""});
}

void KVODialogAgent::AcceptOnNotify(KVOCommand* sender, KVONotification* notification) {
  AcceptOnNotify(sender, notification ? notification->IsA() : nullptr);
}

void KVODialogAgent::IgnoreOnNotify(KVOCommand* sender, const char* kind) {
  std::string k = kind ? kind : "";
  // Removes only exact pairs: ignoring a kind for one sender leaves an acceptance from any sender
  // (null) in force.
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
  // The valuation starts valued on this notification and may revise that (an agent that waits again
  // after storing its value).
  const bool wasValued = _valued;
  // Held here, since assigning _last could drop the final reference to the earlier notification,
  // which a refusal must put back.
  KVOBaseUnknown_var wasLast = _last;
  _valued = true;
  _last = notification;
  if (!Valuate(sender, notification)) {
    _valued = wasValued;
    _last = wasLast;
    return 0;
  }
  // A notification that Valuate let through still answers 0 when it cleared the output through
  // SetOutput.
  return _valued ? 1 : 0;
}

int KVODialogAgent::Valuate(KVOCommand*, KVONotification*) {
  return 1;
}

int KVODialogAgent::AcceptsImplicitly(KVOCommand*, KVONotification*) const {
  return 0;
}
