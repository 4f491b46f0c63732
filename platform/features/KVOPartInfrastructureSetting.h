#pragma once
// One part-infrastructure setting read by name through the controller made by name, as every reader of
// the settings objects does: released at once, so the reads stay right when the controller is replaced.
#include "KVOTypes.h"

class KVOPartInfrastructureSetting {
 public:
  // Whether the controller can be made now.
  static bool Available();
  // E_FAIL when the controller cannot be made or the setting read.
  static HRESULT Read(const char* name, int& value);
  // The value, or 0 when it cannot be read.
  static int Read(const char* name);
};
