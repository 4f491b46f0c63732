#pragma once
// The in-work object that goes with a feature: the feature the part should make current so that the
// user works on that feature. It is the feature itself, or the nearest feature above it, that either is
// a body or a geometrical set or stands in an ordered one; a constraint of a sketch gives its sketch,
// a feature of a set that keeps no order gives that set.
#include "KVOISpecObject.h"
#include "KVOTypes.h"

class KVOGofInWorkObjectServices {
 public:
  // S_OK with the in-work object; E_FAIL and null when there is none (the part itself, or what only
  // the part holds, such as its parameters); E_INVALIDARG for what is no feature.
  static HRESULT FindInWorkObject(KVOBaseUnknown* feature, KVOISpecObject_var& inWork);
};
