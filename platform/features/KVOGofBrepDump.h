#pragma once
// The feature modeler's debug dump of B-Rep objects, on the trace "GofBrepDump": one line, the label
// then what the object is: a B-Rep access as its feature's name and its cell's name, any other object
// as its class, "null" for none. Nothing is written while the trace is off.
#include "KVOBaseUnknown.h"

class KVOGofBrepDump {
 public:
  static void DumpOBJ(const char* label, KVOBaseUnknown* object);
};
