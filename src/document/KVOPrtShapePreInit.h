#pragma once
// Pre-initialises the visualisation of a part from its document's cached graphic stream, once per part.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtShapePreInit : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIPrdVisuPreInit: 1 when the part's cached stream was loaded and handed to its features. Every later
  // call answers 1 at once, also when the first one could not pre-initialise the part: callers must not
  // take a 1 for a part brought up from its stream.
  int PreInit(int mode);

 private:
  unsigned char _preInitialised = 0;
};
