#pragma once
// Where a feature stands in the graph of its part: what aggregates it, the set or body that owns it.
#include "KVOISpecObject.h"
#include "KVOTypes.h"

class KVOMfGraphServices {
 public:
  // 1 when the feature is built inside 3D geometry (a point of a line's definition, an element of a
  // sketch) rather than standing in a body or set itself; owner is the outermost such element, the one
  // its body or set shows. 0 and owner null otherwise.
  static int BelongsTo3DGeometricalElement(KVOBaseUnknown* feature, KVOISpecObject_var& owner);
  // 1 when the feature is part of the specification of a user feature (a user feature lies above it).
  static int BelongsToUserFeatureSpec(KVOBaseUnknown* feature);
  // The body or set nearest above the feature, private sets included; E_FAIL and null when none.
  static HRESULT GetPublicOwner(KVOBaseUnknown* feature, KVOISpecObject_var& owner);
  // The first body or set above the feature that is not a private set (set status 2); null when none.
  static KVOISpecObject_var GetFirstPublicToolFather(KVOBaseUnknown* feature);
};
