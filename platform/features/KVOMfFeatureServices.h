#pragma once
// How the modeler names a feature to a user.
#include "KVOUnicodeString.h"

class KVOBaseUnknown;

class KVOMfFeatureServices {
 public:
  // The names of the feature and of the features above it, from its part down, joined by "/"
  // ("Part1/PartBody/Pad.1"); a feature without a name is named by its type and number. Empty for what
  // is no feature.
  static KVOUnicodeString GetFeatureFullName(KVOBaseUnknown* feature);
};
