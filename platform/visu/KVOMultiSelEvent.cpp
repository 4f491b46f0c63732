/*
 * Keeps the viewer by serial number, so a viewer that is gone is looked up as null, not through a
 * stale pointer.
 */
#include "KVOMultiSelEvent.h"

#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOMultiSelEvent, Implementation, KVOBaseUnknown)

KVOMultiSelEvent::KVOMultiSelEvent(KVOViewer* viewer) : _viewer(viewer ? viewer->GetSerial() : 0) {}

KVOMultiSelEvent::~KVOMultiSelEvent() = default;

KVOViewer* KVOMultiSelEvent::GetViewer() const {
  return KVOViewer::FromSerial(_viewer);
}
