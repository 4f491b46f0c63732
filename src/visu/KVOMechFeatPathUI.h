#pragma once
// The path of a feature inside a context, such as the path of a product instance in an assembly.
#include "KVOBaseUnknown.h"
#include "KVOTypes.h"

class KVOPathElement;

class KVOMechFeatPathUI : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // S_OK with a new path (one reference for the caller), E_FAIL without.
  HRESULT ExtractPathElement(KVOPathElement* context, KVOPathElement** path);
};
