#include "KVOSOVisuEvents.h"

KVO_IMPLEMENT_CLASS(KVOSOVisuEvents, Implementation, KVONotification)

KVOSOVisuEvents::~KVOSOVisuEvents() {
  for (KVONotification* n : _events) n->Release();
}

void KVOSOVisuEvents::AddEvent(KVONotification* notification) {
  if (!notification) return;
  notification->AddRef();
  _events.push_back(notification);
}

KVONotification* KVOSOVisuEvents::GetEvent(int index) const {
  return index >= 1 && index <= GetNbEvents() ? _events[index - 1] : nullptr;
}
