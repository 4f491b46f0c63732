#pragma once
// The stand-in geometric computation: a topological body per feature, made of named faces, edges and
// vertices over simple geometry. No real kernel: sizes come from a few attributes ("Length", "Size",
// "X", "Y", "Z").
class KVOSpecFeature;
class KVOGeoContainer;
class KVOBaseUnknown;

class KVOMfResultBuilder {
 public:
  // The new result of the feature (null for features without geometry). A body or the part shows the
  // result of its last active shape feature, so that result is shared rather than made anew.
  static KVOBaseUnknown* Build(KVOSpecFeature* feature, KVOGeoContainer* geometry);
};
