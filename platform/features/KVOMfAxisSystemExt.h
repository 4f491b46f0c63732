#pragma once
// Axis system features ("AxisSystem"): whether the part's placements follow them, their kind, axis and
// planes.
#include "KVOIMf3DAxisSystem.h"
#include "KVOMfExtension.h"

class KVOMfAxisSystemExt : public KVOIMf3DAxisSystem, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  unsigned char IsCurrent() override;
  HRESULT GetKind(int& kind) override;
  HRESULT GetAxis(KVOMathAxis& axis) override;
  HRESULT GetPlane(int number, KVOISpecObject_var& plane) override;
};
