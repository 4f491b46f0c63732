#pragma once
// Vis properties of a picked face (a B-Rep selection object): its colour and opacity, held by the
// face's colour feature (made on the first set), by its B-Rep node with colours on nodes, or else by
// the feature that owns the face; a preview colour or a forced colour on the face, kept by the
// geometry envelope that shows it and never stored.
#include <cstdint>

#include "KVOBaseUnknown_WR.h"
#include "KVOExtIVisProperties.h"
#include "KVOGofVisPropOwner.h"
#include "KVOISpecObject.h"
#include "KVOUnicodeString.h"

class KVOI3DGeoVisu;
class KVOWoxGeomVisuAbstract;

class KVO_EXPORT KVOESelectObjVisProperties : public KVOExtIVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOESelectObjVisProperties();
  ~KVOESelectObjVisProperties() override = default;

  HRESULT ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index, int mode) override;
  HRESULT GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;
  HRESULT GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                int geomType) override;
  HRESULT GetSubTypeFromPath(KVOPathElement& path, KVOVisPropertyType type, int& geomType,
                             unsigned& index) override;
  // Geometry types 0 and 1 while a feature owns the face's properties.
  HRESULT IsGeomTypeDefined(int& geomType) override;
  // No owner for a read right after one that found a node colour of the face itself.
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;

  // KVOIDruTemporaryVisProperties.
  HRESULT SetTemporaryVisProperties(KVOVisPropertiesValues* values, KVOVisPropertyType type, int geomType);
  HRESULT ResetTemporaryVisProperties(unsigned char notifyOnly);
  // KVOIFaceForceColor.
  void SetForcedColor(unsigned red, unsigned green, unsigned blue);
  void ResetForcedColor(int mode);

 private:
  // What the preview and forced colours act on: the envelope that shows the face's owner, the face's
  // feature and its name there.
  struct Shown {
    KVOGofVisPropOwner record;
    KVOBaseUnknown_var owner;
    KVOWoxGeomVisuAbstract* envelope = nullptr;
    KVOISpecObject_var feature;
    KVOUnicodeString name;
  };

  KVOBaseUnknown* Face() { return GetImpl(0); }
  HRESULT FillRecord(KVOGofVisPropOwner& record);
  KVOISpecObject_var FindColorFeature(const KVOGofVisPropOwner& record, bool sameConnexity);
  void ResolveColorFeature(bool create);
  // One reference for the caller, or null.
  KVOIVisProperties* ResolveOwner(int action, const KVOGofVisPropOwner* record);
  HRESULT ReadProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                         unsigned index, int mode, const KVOGofVisPropOwner* record);
  HRESULT ReadNodeColor(KVOVisPropertiesValues& values, KVOVisPropertyType type);
  HRESULT ResetColorFeatureProperty(KVOVisPropertyType type, int geomType, unsigned index, int mode);
  HRESULT Prepare(Shown& shown);
  HRESULT SetShownValue(KVOVisPropertiesValues& values, KVOVisPropertyType type);
  HRESULT ResetShownValue(bool notifyOnly);
  void NotifyFaces(KVOBaseUnknown* owner, const KVOVisPropertiesValues& values, KVOVisPropertyType type);
  static bool DiffersFromStandard(KVOVisPropertyType type, KVOIVisProperties* properties,
                                  const KVOVisPropertiesValues& values);

  KVOBaseUnknown_WR _colorFeature;
  enum : uint8_t { OwnerNone = 0, OwnerFound = 1, OwnerUnresolved = 2 };
  uint32_t _ownerState : 2;
  uint32_t _ownerIsColorFeature : 1;
  uint32_t _nodeColorFound : 1;
};

extern "C" KVO_EXPORT int BrpObjectTemporaryVisPropertiesPrecond(KVOBaseUnknown* object, const IID* iid);
extern "C" KVO_EXPORT int BrpObjectFaceForceColorPrecond(KVOBaseUnknown* object, const IID* iid);
