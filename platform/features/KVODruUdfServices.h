#pragma once
// User features: non-zero when the object is one.
class KVOBaseUnknown;

class KVODruUdfServices {
 public:
  static int IsAUserFeature(KVOBaseUnknown* object);
};
