#pragma once
// The sketcher's activation of a sketch: a sketch is UI-active while it is edited, and its model events
// hear of the edition's start and end (KVOSketchUIActivate, KVOSketchUIDesactivate), as the sketcher
// sends them. It names no workshop and no default command: the sketcher's own are not here.
#include "KVOExtIUIActivate.h"

class KVOSketchEditActivate : public KVOExtIUIActivate {
  KVO_DECLARE_CLASS
 public:
  KVOSketchEditActivate() = default;
  ~KVOSketchEditActivate() override = default;

  HRESULT UIActivate(KVOPathElement& path) override;
  HRESULT UIDeactivate() override;
};
