#pragma once
// The elements of a geometrical set take their visualisation parents again (after the set moved).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOWoxVisuLifeManagement {
 public:
  // For each 3D element among the set's descendants, its life's RefreshVisuParent. E_INVALIDARG for an
  // object that is not a set, E_FAIL for a set without descendants.
  static HRESULT RefreshFatherOfSetSubElement(const KVOISpecObject_var& set);
  // The same for a geometrical set (KVOIHYXTool); E_INVALIDARG for any other object.
  static HRESULT RefreshFatherOfOrderedGeometricalSetSubElement(KVOBaseUnknown* object);
};
