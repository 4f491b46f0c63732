#pragma once
// The model events of 3D geometry: a constraint created on the geometry becomes a constraint refresh of
// its visualisation parent, and what comes up about a sketch is filtered by where the sketch is shown.
#include "KVOMechFeatModelEvent.h"

class KVO_EXPORT KVOMechGeomModelEvent : public KVOMechFeatModelEvent {
  KVO_DECLARE_CLASS
 public:
  KVOMechGeomModelEvent() = default;
  ~KVOMechGeomModelEvent() override = default;
  static KVOBaseUnknown* CreateItself() { return new KVOMechGeomModelEvent(); }

  HRESULT Receive(KVONotification& notification) override;
};
