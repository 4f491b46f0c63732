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
  // 1 when both features lie in the same tool (the nearest body or set above each), else 0; a feature
  // that no tool holds (a body of the part itself) shares its tool with none.
  static int IsSameTools(KVOBaseUnknown* first, KVOBaseUnknown* second);
  // Negative when the first feature comes before the second in the part's history, positive when after
  // (KVOGofOrderingServices). Features that have no order between them (of two parts, or no features)
  // answer 0, as the same feature does.
  static int CompareFeature(KVOBaseUnknown* first, KVOBaseUnknown* second);
};
