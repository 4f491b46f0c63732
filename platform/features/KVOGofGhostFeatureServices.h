#pragma once
// Ghost features: features a modeler keeps inside another one for its own use (the property "Ghost"),
// which are not shown as features of their own.
class KVOBaseUnknown;

class KVOGofGhostFeatureServices {
 public:
  // 1 for a ghost feature, 0 otherwise (also for an object that is no feature).
  static int IsAGhostFeature(KVOBaseUnknown* object);
};
