#pragma once
// What happened in a viewer at a click: the viewer and the path the pick went through (held). A copy
// holds the same pick path. The viewer is not held: the event answers it only while it lives.
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOPickPath.h"

class KVOViewer;

class KVOViewerEvent : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOViewerEvent() = default;
  KVOViewerEvent(KVOViewer* viewer, KVOPickPath* pick);
  KVOViewerEvent(const KVOViewerEvent& other) = default;
  KVOViewerEvent& operator=(const KVOViewerEvent& other) = default;
  ~KVOViewerEvent() override;

  // Null once the viewer is gone.
  KVOViewer* GetViewer() const;
  // No reference added; null when the click met nothing.
  KVOPickPath* GetPickPath() const { return _pick.get(); }

 private:
  unsigned _viewer = 0;  // its serial number
  KVOClassHandle<KVOPickPath> _pick;
};
