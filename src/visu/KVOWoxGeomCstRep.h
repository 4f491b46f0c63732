#pragma once
// 3D geometry appends no constraint reps of its own.
#include "KVOBaseUnknown.h"
#include "KVOTypes.h"

class KVOWoxGeomCstRep : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  HRESULT AppendConstraintReps() { return S_OK; }
};
