#pragma once
// Services on specification objects.
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOSpecObjServices {
 public:
  // Gives the feature's chronology a new top at it (mode 1: for the feature alone). The stand-in keeps
  // no chronology apart from the model order, so nothing changes; E_INVALIDARG for what is no feature.
  static HRESULT ChronoTop(KVOBaseUnknown* feature, int mode);
};
