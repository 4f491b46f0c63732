#pragma once
// Activation and deactivation of features: negative on failure (bodies, sets and the part cannot be
// deactivated). ActivityStatus answers 1 for an active feature, 0 for a deactivated one, -1 otherwise.
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOGofActivityServices {
 public:
  static HRESULT Activate(KVOBaseUnknown* feature);
  static HRESULT InActivate(KVOBaseUnknown* feature);
  static int ActivityStatus(KVOBaseUnknown* feature);
  // 1 when the feature is deactivated and still has a result (its input's, passed on), else 0.
  static int GetSolidDeactivateWithResult(KVOBaseUnknown* feature);
};
