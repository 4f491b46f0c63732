#pragma once
// Vis properties of bodies and geometrical sets: their geometry types, the geometry type of a picked
// sub-element, their standard colours and standard entry, and the body they inherit a property from.
#include "KVOEMechFeatStandardProperties.h"

class KVO_EXPORT KVOEToolVisProperties : public KVOEMechFeatStandardProperties {
  KVO_DECLARE_CLASS
 public:
  KVOEToolVisProperties() = default;
  ~KVOEToolVisProperties() override = default;

  HRESULT GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                int geomType) override;
  HRESULT GetSubTypeFromPath(KVOPathElement& path, KVOVisPropertyType type, int& geomType,
                             unsigned& index) override;
  HRESULT IsGeomTypeDefined(int& geomType) override;
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;
  HRESULT IsEditableBy(int editorType) override;
  HRESULT IsPropertyDefined(int geomType, KVOVisPropertyType type) override;
  int GetStandardPropertiesToApply(char*& name) override;

 private:
  bool IsSolidSet();
  bool IsSurfaceSet();
  bool InShapeBody();
};
