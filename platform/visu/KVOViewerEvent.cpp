/*
 * Keeps the viewer as its serial number, 0 for none, and looks it up afresh at each call.
 */
#include "KVOViewerEvent.h"

#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOViewerEvent, Implementation, KVOBaseUnknown)

KVOViewerEvent::KVOViewerEvent(KVOViewer* viewer, KVOPickPath* pick)
    : _viewer(viewer ? viewer->GetSerial() : 0), _pick(pick) {}

KVOViewerEvent::~KVOViewerEvent() = default;

KVOViewer* KVOViewerEvent::GetViewer() const {
  return KVOViewer::FromSerial(_viewer);
}
