#pragma once
// The object a body envelope is simulating, followed weakly, and the rep of an object for the
// simulation view of the current window.
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVORep;

class KVO_EXPORT KVOWoxSimulationServices {
 public:
  static void SetSimulatedObject(const KVOBaseUnknown_var& object);
  // Null when none was stored or it is gone.
  static KVOBaseUnknown_var GetSimulatedObject();
  // A body's rep at itself (its envelope's simulation rep), or a feature's own rep after its body
  // simulated it. Either way the rep stays held by a visualisation: the caller borrows it. E_FAIL with
  // null when none results.
  static HRESULT GetRepForSimulation(const KVOBaseUnknown_var& object, KVORep*& rep);
};
