/*
 * Keeps the tree of commands, routes notifications up it and drives activation and end of life. A
 * notification enters at ReceiveNotification, is offered to the receiver's callbacks and, when
 * none matches, climbs father by father through AnalyseNotification. An activation request goes to
 * the application and returns through DeliverActivation, which looks for a host up the chain
 * before falling back on ActivateNow. The ...Now methods wrap the virtual status changes, so flag
 * and count stay right even when an override never calls its base.
 */
#include "KVOCommand.h"

#include <algorithm>

#include "KVOApplication.h"
#include "KVOHandle.h"
#include "KVONotification.h"

KVO_IMPLEMENT_CLASS(KVOCommand, Implementation, KVOEventSubscriber)

KVOCommand::KVOCommand(KVOCommand* father, const KVOString& name, KVOCommandMode mode)
    : _name(name), _mode(mode) {
  AddRef();  // the creation reference
  SetFather(father);
}

KVOCommand::~KVOCommand() {
  if (KVOApplication* app = KVOApplication::MainApplication()) app->ForgetClient(this);
  // The list is emptied into a local one first, and each child's father is cleared before its end
  // is requested: the child outlives this command, and its own destructor would otherwise reach
  // back into a father already gone. ChildLeft is not called for these children.
  std::vector<KVOCommand*> children;
  children.swap(_children);
  for (KVOCommand* child : children) {
    child->_father = nullptr;
    child->RequestDelayedDestruction();
  }
  SetFather(nullptr);
}

void KVOCommand::SetFather(KVOCommand* father) {
  if (father == _father) return;
  // Covers this command itself as well as its descendants. With A the father of B, A->SetFather(B)
  // walks B, then A, and returns with both links unchanged.
  for (KVOCommand* up = father; up; up = up->_father)
    if (up == this) return;  // a cycle would make the chain endless
  if (KVOCommand* old = _father) {
    // The old father is told after the child has left its list and before the new link is made, so
    // GetFather answers null during ChildLeft.
    std::erase(old->_children, this);
    _father = nullptr;
    old->ChildLeft(this);
  }
  _father = father;
  if (_father) _father->_children.push_back(this);
}

KVOCommand* KVOCommand::GetChild(int index) const {
  if (index < 1 || index > GetChildCount()) return nullptr;
  return _children[index - 1];
}

// A deep match can win over a shallow one: a grandchild under the first child is found before a
// second child of the same name.
KVOCommand* KVOCommand::FindChild(const KVOString& name) const {
  for (KVOCommand* child : _children) {
    if (child->_name == name) return child;
    if (KVOCommand* below = child->FindChild(name)) return below;
  }
  return nullptr;
}

KVOStatusChangeRC KVOCommand::Activate(KVOCommand*, KVONotification*) {
  _active = true;
  return KVOStatusChangeRCCompleted;
}

KVOStatusChangeRC KVOCommand::Desactivate(KVOCommand*, KVONotification*) {
  _active = false;
  return KVOStatusChangeRCCompleted;
}

KVOStatusChangeRC KVOCommand::Cancel(KVOCommand*, KVONotification*) {
  _active = false;
  return KVOStatusChangeRCCompleted;
}

HRESULT KVOCommand::RequestStatusChange(int message, KVOCommand* target) {
  if (message != ActivationRequest) return E_INVALIDARG;
  KVOApplication::RequestActivation(target ? target : this, this);
  return S_OK;
}

void KVOCommand::DeliverActivation(KVOCommand* from, unsigned activations) {
  // The count exposes a stale request. One made at count 2 is dropped if the command was activated
  // and deactivated meanwhile, since the count is then 3 although the flag is down again.
  if (_active || _destructionRequested || activations != _activations) return;
  // Holds the command while a host or an override runs, as either may give up other references to
  // it.
  KVOClassHandle<KVOCommand> keep(this);
  for (KVOCommand* up = _father; up; up = up->_father)
    if (up->HostActivation(this, from)) return;
  ActivateNow(from, nullptr);
}

KVOStatusChangeRC KVOCommand::ActivateNow(KVOCommand* from, KVONotification* notification) {
  if (!_prepared) {
    // Set before the call, so an activation made from inside PrepareActivation does not prepare a
    // second time.
    _prepared = true;
    PrepareActivation();
  }
  // Flag and count change before Activate runs, so the override already sees itself active; a
  // refusal is returned but undoes neither.
  _active = true;
  ++_activations;
  return Activate(from, notification);
}

KVOStatusChangeRC KVOCommand::DesactivateNow(KVOCommand* from, KVONotification* notification) {
  _active = false;
  return Desactivate(from, notification);
}

KVOStatusChangeRC KVOCommand::CancelNow(KVOCommand* from, KVONotification* notification) {
  // EndAfterCancel still needs the object after Cancel has run. It is called whatever Cancel
  // answers, so a refusal does not keep the command alive.
  KVOClassHandle<KVOCommand> keep(this);
  _active = false;
  KVOStatusChangeRC rc = Cancel(from, notification);
  EndAfterCancel();
  return rc;
}

void KVOCommand::EndAfterCancel() {
  RequestDelayedDestruction();
}

bool KVOCommand::HostActivation(KVOCommand*, KVOCommand*) {
  return false;
}

void KVOCommand::ChildLeft(KVOCommand*) {}

int KVOCommand::SendNotification(KVOCommand* target, KVONotification* notification) {
  KVOCommand* to = target ? target : _father;
  return to ? to->ReceiveNotification(this, notification) : 0;
}

int KVOCommand::ReceiveNotification(KVOCommand* sender, KVONotification* notification) {
  KVOClassHandle<KVOCommand> keep(this);
  bool taken = false;
  // Callbacks may add or remove callbacks while they run. The loop walks a copy so it stays valid,
  // and looks each identifier up in the live list so that one removed meanwhile is skipped; one
  // added meanwhile waits for the next notification.
  const std::vector<Analyser> analysers = _analysers;
  for (const Analyser& a : analysers) {
    bool still =
        std::any_of(_analysers.begin(), _analysers.end(), [&](const Analyser& b) { return b.id == a.id; });
    if (!still) continue;
    if (a.sender && a.sender != sender) continue;
    if (!a.kind.empty() && !(notification && notification->IsAKindOf(a.kind.c_str()))) continue;
    (this->*a.method)(sender, notification, a.data);
    // The loop goes on after a match: all matching callbacks run, and one is enough to stop the
    // climb to the father.
    taken = true;
  }
  if (taken) return 1;
  return AnalyseNotification(sender, notification);
}

int KVOCommand::AnalyseNotification(KVOCommand* sender, KVONotification* notification) {
  return _father ? _father->ReceiveNotification(sender, notification) : 0;
}

unsigned long KVOCommand::AddAnalyseNotificationCB(KVOCommand* sender, const char* kind,
                                                   KVOCommandMethod method, KVOCommandClientData data) {
  if (!method) return 0;
  // Identifiers start at 1, which leaves 0 free to report a null method.
  unsigned long id = _nextAnalyser++;
  _analysers.push_back({id, sender, kind ? kind : "", method, data});
  return id;
}

unsigned long KVOCommand::AddAnalyseNotificationCB(KVOCommand* sender, KVONotification* notification,
                                                   KVOCommandMethod method, KVOCommandClientData data) {
  return AddAnalyseNotificationCB(sender, notification ? notification->IsA() : nullptr, method, data);
}

void KVOCommand::RemoveAnalyseNotificationCB(unsigned long id) {
  std::erase_if(_analysers, [id](const Analyser& a) { return a.id == id; });
}

void KVOCommand::RequestDelayedDestruction() {
  // There is one creation reference to give up; a second DeferRelease would release a reference
  // this command does not own.
  if (_destructionRequested) return;
  _destructionRequested = true;
  KVOApplication::DeferRelease(this);  // takes over the creation reference
}
