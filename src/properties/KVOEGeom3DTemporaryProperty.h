#pragma once
// The property set of a temporary owner, so that it answers KVOIProperty like the element it stands for.
#include "KVOEOmbProperty.h"

class KVO_EXPORT KVOEGeom3DTemporaryProperty : public KVOEOmbProperty {
  KVO_DECLARE_CLASS
 public:
  KVOEGeom3DTemporaryProperty() = default;
  ~KVOEGeom3DTemporaryProperty() override = default;
};
