/*
 * Keeps a two-way graph of dispatchers and hands notifications to local listeners and callbacks. A
 * link is stored at both ends, so connecting, disconnecting and destruction edit both vectors
 * together. Dispatch reads only this object's listeners and its owner's callback manager; the
 * father links are exposed but not followed here.
 */
#include "KVONotificationDispatcher.h"

#include <algorithm>

#include "KVO3DViewpoint.h"
#include "KVOCallbackManager.h"
#include "KVOIModelEvents.h"
#include "KVOVisManager.h"

namespace {
template <class T>
void Erase(std::vector<T*>& v, T* p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

// All three kinds of link are undone, or a surviving father, child or viewpoint would keep a
// pointer to a destroyed object.
KVONotificationDispatcher::~KVONotificationDispatcher() {
  for (KVONotificationDispatcher* f : _fathers) Erase(f->_children, this);
  for (KVONotificationDispatcher* c : _children) Erase(c->_fathers, this);
  for (KVO3DViewpoint* v : _listeners) v->ForgetDispatcher(this);
}

void KVONotificationDispatcher::ConnectTo(KVONotificationDispatcher* father) {
  if (!father || father == this) return;
  // Both vectors change together, so looking at one side is enough to refuse a duplicate.
  if (std::find(_fathers.begin(), _fathers.end(), father) != _fathers.end()) return;
  _fathers.push_back(father);
  father->_children.push_back(this);
}

void KVONotificationDispatcher::DeconnectFrom(KVONotificationDispatcher* father) {
  if (!father) return;
  Erase(_fathers, father);
  Erase(father->_children, this);
}

void KVONotificationDispatcher::AddListener(KVO3DViewpoint* viewer) {
  if (viewer && std::find(_listeners.begin(), _listeners.end(), viewer) == _listeners.end())
    _listeners.push_back(viewer);
}

void KVONotificationDispatcher::RemoveListener(KVO3DViewpoint* viewer) {
  Erase(_listeners, viewer);
}

namespace {
KVOCallbackManager* ConnexionManager(KVOIModelEvents* owner, bool create) {
  if (!owner) return nullptr;
  KVOBaseUnknown* publisher = owner->GetImpl(0);
  return create ? GetDefaultCallbackManager(publisher) : publisher->GetCallbackManager(false);
}
}  // namespace

bool KVONotificationDispatcher::HasClients() const {
  if (!_listeners.empty()) return true;
  // Only asks for an existing manager; null means that there are no callbacks to count.
  KVOCallbackManager* manager = ConnexionManager(_owner, false);
  return manager && manager->HasClients(GetConnexion());
}

void KVONotificationDispatcher::Dispatch(KVONotification& notification) {
  KVOVisManager::GetVisManager()->RecordDispatch(notification);
  if (!_listeners.empty()) KVOVisManager::GetVisManager()->DeliverToListeners(notification, this);
  if (KVOCallbackManager* manager = ConnexionManager(_owner, false))
    manager->DispatchCallbacks(GetConnexion(), &notification);
}
