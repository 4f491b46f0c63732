#pragma once
// Internal services of the feature modeler for sheet-metal parts.
#include "KVOInterface.h"

class KVOUlvaneInternalServices {
 public:
  // 1 when the tool (any interface of it) holds a sheet-metal root feature ("SHM_NewRoot").
  static int IsASheetMetalPart(KVOBaseUnknown* tool);
};
