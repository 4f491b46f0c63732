#pragma once
// The feature modeler's operations made on request.
#include "KVOTypes.h"

class KVOIDruReorderOperation;

class KVODruServicesAccess {
 public:
  // S_OK with a new reorder operation, one reference for the caller.
  static HRESULT CreateDruReorderOperation(KVOIDruReorderOperation*& operation);
};
