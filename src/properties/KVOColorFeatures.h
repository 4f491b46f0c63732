#pragma once
// What the vis properties of faces share about colour features: the B-Rep face features marked
// "FeatureForColor" that hold the colour of one face.
#include "KVOBaseUnknown.h"
#include "KVOISpecObject.h"
#include "KVOVisPropertiesValues.h"

class KVOColorFeatures {
 public:
  static constexpr const char* kProperty = "FeatureForColor";

  // The object carries the colour-feature property.
  static bool IsColorFeature(KVOBaseUnknown* object);
  // The colour feature of the face among the holder's children, first in child order; null when none.
  static KVOISpecObject_var FindUnder(KVOBaseUnknown* holder, KVOBaseUnknown* face);
  // Takes the feature out of the model: through its father when it has one, else by itself. E_FAIL
  // when it is no feature.
  static HRESULT Remove(KVOBaseUnknown* feature);
  // Colour (0) or opacity (1) of values is set and not the standard's; for all (11), either of them.
  static bool Differs(const KVOVisPropertiesValues& values, const KVOVisPropertiesValues& standard,
                      KVOVisPropertyType type);
};
