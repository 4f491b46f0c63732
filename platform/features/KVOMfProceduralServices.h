#pragma once
// Results and masters in the procedural model.
#include "KVOISpecObject.h"

class KVOMfProceduralServices {
 public:
  // The feature whose result is the output of f: f itself when it has a result of its own; for a body
  // or the part, the feature its result comes from; null when none.
  static KVOISpecObject_var GetFeatResultOut(KVOBaseUnknown* f, int mode = 0);
  // The feature a B-Rep feature or access designates, or f itself for a feature; null when none.
  static KVOISpecObject_var GetMasterFeature(KVOBaseUnknown* f, int mode = 0);
};
