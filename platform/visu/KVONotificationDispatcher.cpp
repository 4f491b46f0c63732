#include "KVONotificationDispatcher.h"

#include <algorithm>

#include "KVO3DViewpoint.h"

namespace {
template <class T>
void Erase(std::vector<T*>& v, T* p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

KVONotificationDispatcher::~KVONotificationDispatcher() {
  for (KVONotificationDispatcher* f : _fathers) Erase(f->_children, this);
  for (KVONotificationDispatcher* c : _children) Erase(c->_fathers, this);
  for (KVO3DViewpoint* v : _listeners) v->ForgetDispatcher(this);
}

void KVONotificationDispatcher::ConnectTo(KVONotificationDispatcher* father) {
  if (!father || father == this) return;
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
