#pragma once
// Shape bodies: the bodies and ordered geometrical sets whose features are computed in sequence, so
// that a feature working on its main input replaces that input in the display.
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVOPathElement;

class KVO_EXPORT KVOWoxShapeBodyServices {
 public:
  // The shape body directly above the element, or null. The boolean operation that uses the element
  // is passed on to the climb; booleanOut receives it when "KVOWoxKeepBoolenInPath" is set.
  static KVOBaseUnknown_var GetShapeBodyFather(KVOBaseUnknown* element,
                                               KVOBaseUnknown_var* booleanOut = nullptr);
  // The outermost shape body above the element (the element itself when it is an ordered set without
  // shape-body father), or null. The path, when given, receives the bodies and boolean operations
  // passed over below the top.
  static KVOBaseUnknown_var GetTopShapeBody(KVOBaseUnknown* element, KVOPathElement* path);
};
