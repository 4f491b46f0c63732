#pragma once
// The path of a feature as the user sees it in 3D: from the part down through its visualisation
// parents, internal elements left out.
#include "KVOBaseUnknown.h"

class KVOPathElement;

class KVOMechFeatPath : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // A new path with one reference for the caller, or null.
  virtual KVOPathElement* GetPath();
};
