#pragma once
// Activation and deactivation of features: negative on failure (bodies, sets and the part cannot be
// deactivated).
#include "KVOHandle.h"
#include "KVOTypes.h"

class KVOGofActivityServices {
 public:
  static HRESULT Activate(KVOBaseUnknown* feature);
  static HRESULT InActivate(KVOBaseUnknown* feature);
  // S_OK with status 1 for an active feature and 0 for a deactivated one. What has no activity of its
  // own (the part, bodies, sets) answers E_FAIL, anything that is not a feature of a model E_INVALIDARG,
  // and status is left as it was: so "succeeds with 0" reads as deactivated and "fails" as cannot be
  // deactivated, the two ways callers read it.
  static HRESULT ActivityStatus(KVOBaseUnknown* object, int& status);
  // The interface that switches the object's activity, KVOIMechanicalProperties for a feature with an
  // activity of its own; E_FAIL and null for what has none, as ActivityStatus reads it. Knowledge
  // objects have no activity in the stand-in.
  static HRESULT ActivityInterface(KVOBaseUnknown* object, KVOBaseUnknown_var& activity);
  // 1 when the feature is deactivated and still has a result (its input's, passed on), else 0.
  static int GetSolidDeactivateWithResult(KVOBaseUnknown* feature);
};
