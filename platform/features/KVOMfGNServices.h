#pragma once
// The naming graph of the feature modeler, as far as scopes go.
#include "KVOBrpScope.h"
#include "KVOHandle.h"

class KVOMfGNServices {
 public:
  // The scope of a feature (or of what a B-Rep object designates); null when it has no result. Raises
  // a KVOError for a feature whose last update failed: its naming graph was not made.
  static KVOClassHandle<KVOBrpScope> GetScope(KVOBaseUnknown* feature, void* graph = nullptr, int mode = 0);
};
