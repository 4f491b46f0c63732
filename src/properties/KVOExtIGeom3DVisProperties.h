#pragma once
// Puts the geometry vis properties on every 3D geometric element.
#include "KVOEGeom3DVisProperties.h"

class KVO_EXPORT KVOExtIGeom3DVisProperties : public KVOEGeom3DVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOExtIGeom3DVisProperties() = default;
  ~KVOExtIGeom3DVisProperties() override = default;
};
