#pragma once
// Internal services of the feature modeler for sheet-metal parts.
#include "KVOInterface.h"

class KVOUlvaneInternalServices {
 public:
  // 1 when the tool (any interface of it) holds a sheet-metal root feature ("SHM_NewRoot").
  static int IsASheetMetalPart(KVOBaseUnknown* tool);
  // The same question asked of a part: 1 for a sheet-metal part.
  static int SheetMetal(KVOBaseUnknown* part) { return IsASheetMetalPart(part); }
};
