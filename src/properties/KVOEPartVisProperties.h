/*
 * Narrows the base class to what a part can carry by answering which types and properties are
 * defined and where a path leads; the rest is inherited.
 */
#pragma once
// Vis properties of the part: only global and assembly-level properties.
#include "KVOEMechFeatVisProperties.h"

class KVO_EXPORT KVOEPartVisProperties : public KVOEMechFeatVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOEPartVisProperties() = default;
  ~KVOEPartVisProperties() override = default;

  HRESULT GetSubTypeFromPath(KVOPathElement& path, KVOVisPropertyType type, int& geomType,
                             unsigned& index) override;
  HRESULT IsGeomTypeDefined(int& geomType) override;
  HRESULT IsPropertyDefined(int geomType, KVOVisPropertyType type) override;
};
