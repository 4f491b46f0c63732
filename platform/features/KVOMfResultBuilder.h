#pragma once
// The stand-in geometric computation: a topological body per feature, made of named faces, edges and
// vertices over simple geometry. No real kernel: sizes come from a few attributes ("Length", "Size",
// "X", "Y", "Z").
#include <vector>

#include "KVOHandle.h"

class KVOSpecFeature;
class KVOGeoContainer;

class KVOMfResultBuilder {
 public:
  // The geometries of the feature's new result, its first one first (none for features without
  // geometry). A body or the part shows the result of its last active shape feature, so that result is
  // shared rather than made anew.
  static std::vector<KVOBaseUnknown_var> Build(KVOSpecFeature* feature, KVOGeoContainer* geometry);
};
