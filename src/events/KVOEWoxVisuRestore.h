#pragma once
// The restore step of the part, bodies, sets and 3D elements: their visualisation life is armed again.
#include "KVOInterface.h"

class KVO_EXPORT KVOEWoxVisuRestore : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOEWoxVisuRestore() = default;
  ~KVOEWoxVisuRestore() override = default;

  // KVOIZOLTRestore: the life's Rearm; E_FAIL when the feature has no life of this program.
  HRESULT Restore();
};
