#pragma once
// Vis properties of mechanical elements and sets: the basic vis properties, with no geometry type.
#include "KVOExtIBasicVisProperties.h"

class KVO_EXPORT KVOEMechanicalElementVisProperties : public KVOExtIBasicVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOEMechanicalElementVisProperties() = default;
  ~KVOEMechanicalElementVisProperties() override = default;

  HRESULT IsGeomTypeDefined(int& geomType) override;
};
