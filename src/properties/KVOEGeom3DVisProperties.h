#pragma once
// Vis properties of 3D geometry. Each read, set and reset of one property first finds the element that
// owns it: a temporary owner previewing a value, the owner a linear body designates, a boolean
// operation's operand body, a visualisation parent, or the top body under the part. The element's kind
// (point, line, plane, surface, solid, cloud...) is found lazily; it also selects the geometry types,
// the sub-types of picked elements, the standard colours and the graphic-standard entry.
#include "KVOEMechFeatStandardProperties.h"

class KVO_EXPORT KVOEGeom3DVisProperties : public KVOEMechFeatStandardProperties {
  KVO_DECLARE_CLASS
 public:
  // Element kinds; 0, 1 and 2 are not final.
  enum Kind : uint8_t {
    Undetermined = 0,
    ToDetermine = 1,
    Shape = 2,
    Point = 3,
    Line = 4,
    Plane = 5,
    Surface = 6,
    SpecialShape = 7,
    Solid = 8,
    CloudOfPoints = 9,
    CloudBody = 10,
  };

  KVOEGeom3DVisProperties();
  ~KVOEGeom3DVisProperties() override;

  HRESULT SetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;
  HRESULT ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index, int mode) override;
  HRESULT GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;
  HRESULT GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                int geomType) override;
  HRESULT GetSubTypeFromPath(KVOPathElement& path, KVOVisPropertyType type, int& geomType,
                             unsigned& index) override;
  HRESULT IsGeomTypeDefined(int& geomType) override;
  // One reference for the caller, or null (the element uses its own value).
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;
  HRESULT IsPropertyDefined(int geomType, KVOVisPropertyType type) override;
  HRESULT ManagePropertiesAtt(int action, KVOVisPropertyType type, int geomType, unsigned index, int mode,
                              KVOVisPropertiesValues* values) override;
  int GetStandardPropertiesToApply(char*& name) override;

  // The temporary owner with one reference for the caller; made when missing and create is 1.
  HRESULT GetTemporaryOwner(KVOIVisProperties*& owner, unsigned char create);
  HRESULT ResetTemporaryOwner();
  void ForgetTemporaryOwner() { _temporaryOwnerInUse = 0; }
  // The owner of one property, with one reference for the caller, or null.
  KVOIVisProperties* GetOwner(KVOVisPropertyType type, int geomType);
  // The element changed: classify it again on next need.
  void IChangeGeomEltType() { _eltKind = ToDetermine; }
  void BelongsToLinearBody(int flag) { _inLinearBody = flag ? 1 : 0; }
  HRESULT FindAndSetGeomEltType();

  int GetElementKind() const { return _eltKind; }

 protected:
  explicit KVOEGeom3DVisProperties(int kind);

 private:
  // 1 when the linear body is to be asked, with the kind of owner wanted in flag.
  int SearchTopOfTheBranch(int& flag);
  HRESULT IAmASurface();
  HRESULT IAmASolid();
  // answers tells whether the element answers the interface of that kind.
  HRESULT IAmOfType(int kind, bool (*answers)(KVOBaseUnknown*));
  // Classifies when the kind is not final; false when that fails.
  bool Classify();
  HRESULT CldBodyIsGeomTypeDefined(int geomType);
  HRESULT CldBodyGetSubTypeFromPath(KVOVisPropertyType type, int& geomType);
  HRESULT CldBodyGetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType);
  KVOIVisPropertiesAbstract* SearchOwner(int action, int geomType, unsigned index);
  // True with the value when the temporary owner holds the property.
  bool ReadTemporaryOwner(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                          unsigned index);

  KVOIVisProperties_var _temporaryOwner;
  // Owners chain through owners and classification through the first visible feature; a model whose
  // chain comes back to this element must end the search instead of recursing without end.
  bool _searching = false;
  bool _classifying = false;
};
