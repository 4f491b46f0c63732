#pragma once
// Pre-initialises the visualisation of a part, once per part.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtShapePreInit : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIPrdVisuPreInit: 1 at once for a part already pre-initialised; otherwise 1 when the part's
  // cached graphic stream was loaded and handed to its features, else 0.
  int PreInit(int mode);
};
