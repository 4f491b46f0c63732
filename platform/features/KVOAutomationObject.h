#pragma once
// The stand-in's automation object: a placeholder that stands for one feature and keeps it, so that a
// journal record names what it was made on.
#include "ORVIXBaseAccess.h"

class KVOAutomationObject : public ORVIXBaseAccess {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOAutomationObject, KVOBaseUnknown, ORVIXBaseAccess)
 public:
  explicit KVOAutomationObject(KVOBaseUnknown* feature) : _feature(feature) {}

  KVOBaseUnknown_var GetSpecObject() override { return _feature; }

 private:
  KVOBaseUnknown_var _feature;
};

// The automation object of a feature, with one reference for the caller; null for a null feature. The two
// flags say how the host looks the object up; the stand-in makes a new placeholder on each call.
ORVIXBaseAccess* GetORVIXBaseAccessFromSpec(KVOBaseUnknown* feature, int, int);
