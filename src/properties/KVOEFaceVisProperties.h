#pragma once
// Vis properties of the B-Rep face features: mesh colour and opacity only, a value the face feature
// does not hold coming from its father, and a reset that tells whether the colour feature still holds
// anything. Through KVOIColorFace a colour feature also pushes its colour and opacity onto the cells
// it designates in a geometry's visualisation.
#include "KVOEMechFeatVisProperties.h"
#include "KVOISpecObject.h"

class KVO_EXPORT KVOEFaceVisProperties : public KVOEMechFeatVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOEFaceVisProperties() = default;
  ~KVOEFaceVisProperties() override = default;

  // Removes the face feature's own value; 1 when it then holds neither colour nor opacity, 0 when it
  // still holds one of them, E_FAIL (the value removed all the same) for any type but colour, opacity
  // and all.
  HRESULT ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index, int mode) override;
  HRESULT GetSubTypeFromPath(KVOPathElement& path, KVOVisPropertyType type, int& geomType,
                             unsigned& index) override;
  HRESULT IsGeomTypeDefined(int& geomType) override;
  // Reads only: null while the face feature holds a value of its own, else its father.
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;

  // KVOIColorFace. The body must answer the 3D visualisation.
  HRESULT ApplyFaceColors(const KVOISpecObject_var& geometry, const KVOBaseUnknown_var& body);

 private:
  // Node values replace what is only standard when they differ from the geometry's standard.
  void TakeNodeValues(KVOBaseUnknown* geometry, KVOBaseUnknown* firstCell, KVOVisPropertiesValues& values,
                      HRESULT& colour, HRESULT& opacity);
};

extern "C" KVO_EXPORT int IsABRepFeatureForColor(KVOBaseUnknown* object, const IID* iid);
