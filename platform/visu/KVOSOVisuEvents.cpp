/*
 * Collects notifications in a vector of handles, skipping null ones, and answers them by an index
 * from 1.
 */
#include "KVOSOVisuEvents.h"

KVO_IMPLEMENT_CLASS(KVOSOVisuEvents, Implementation, KVONotification)

void KVOSOVisuEvents::AddEvent(KVONotification* notification) {
  if (!notification) return;
  _events.emplace_back(notification);
}

KVONotification* KVOSOVisuEvents::GetEvent(int index) const {
  return index >= 1 && index <= GetNbEvents() ? _events[index - 1].get() : nullptr;
}
