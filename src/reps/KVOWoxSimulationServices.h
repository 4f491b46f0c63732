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
  // S_OK with the rep (held by its visualisation), or E_FAIL with null.
  static HRESULT GetRepForSimulation(const KVOBaseUnknown_var& object, KVORep*& rep);
};
