#pragma once
// What a selection of several elements at once met in a viewer: the viewer and the pick paths, in the
// order met. The viewer is not held: the event answers it only while it lives.
#include "KVOBaseUnknown.h"
#include "KVOPickPathList.h"

class KVOViewer;

class KVOMultiSelEvent : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit KVOMultiSelEvent(KVOViewer* viewer = nullptr);
  ~KVOMultiSelEvent() override;

  // Null once the viewer is gone.
  KVOViewer* GetViewer() const;
  KVOPickPathList& GetPickPathList() { return _paths; }
  const KVOPickPathList& GetPickPathList() const { return _paths; }

 private:
  unsigned _viewer;  // its serial number
  KVOPickPathList _paths;
};
