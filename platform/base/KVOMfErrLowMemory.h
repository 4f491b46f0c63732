#pragma once
// The feature modeler's error for a process that has too little memory left to go on.
#include "KVOError.h"

class KVOMfErrLowMemory : public KVOError {
  KVO_DECLARE_CLASS
 public:
  KVOMfErrLowMemory(const char* key, const char* catalog) : KVOError(key, catalog) {}

 protected:
  ~KVOMfErrLowMemory() override = default;
};
