#pragma once
// Root of the program's vis properties. It expands the type "all" (11) by geometry type, sends the
// colour of a B-Rep feature to the part document's face batch while a graphic-property transaction is
// open, mirrors colours onto the modeler's nodes, and supplies the built-in standard colours.
// The owner search of the base is not given the property type, so every read, set and reset first
// records the single type in hand as the current property type.
#include <cstdint>

#include "KVOExtIVisProperties.h"
#include "KVOISpecObject.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOEMechFeatVisProperties : public KVOExtIVisProperties {
  KVO_DECLARE_CLASS
 public:
  // Selects a built-in standard face colour (callers pass 2 for "any other").
  enum KVOWoxGraphicType { SolidGraphic = 0, SpecialShapeGraphic = 1, OtherGraphic = 2 };

  KVOEMechFeatVisProperties();
  ~KVOEMechFeatVisProperties() override = default;

  HRESULT SetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;
  HRESULT ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index, int mode) override;
  HRESULT GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;

  // The view in which visualisation parents are looked up; an unknown name leaves it unset.
  virtual void SetWorkingView(const KVOUnicodeString& viewName);
  // The storage step: action 1 sets (values required), 2 resets; any other action E_FAIL.
  virtual HRESULT ManagePropertiesAtt(int action, KVOVisPropertyType type, int geomType, unsigned index,
                                      int mode, KVOVisPropertiesValues* values);

  // What the object itself holds, owners ignored: 0 when it holds the value.
  HRESULT GetLocalPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                                unsigned index, int mode);

  KVOVisPropertyType GetCurrentPropertyType() const { return _currentType; }
  void SetCurrentPropertyType(KVOVisPropertyType type) { _currentType = type; }
  int GetWorkingViewNumber() const { return _workingView; }

  // The single property types that type 11 stands for on a geometry type, in order; 0 outside 0-5.
  static int ExpandAllTypes(int geomType, const KVOVisPropertyType*& types);

 protected:
  // One reference for the caller, or null.
  KVOISpecObject* GetVisuParent(KVOBaseUnknown* object) const;
  // The topmost object below the part in the visualisation tree, or the object itself when it has no
  // parent; one reference for the caller.
  KVOISpecObject* GetRootTool(KVOBaseUnknown* object) const;
  HRESULT GetGraphicStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                                       int graphicType);
  KVOUnicodeString WorkingViewName() const;
  // The object these properties belong to (the extended object of a data extension).
  KVOBaseUnknown* Owner() { return GetImpl(0); }

  // The object's own values go with its feature through save and load: read once, before the first
  // look at them.
  void LoadRecord();
  void SaveRecord();

  // Used by the geometry vis properties only.
  uint8_t _eltKind = 0;
  unsigned _membershipKnown : 1;
  unsigned _inLinearBody : 1;
  unsigned _temporaryOwnerInUse : 1;
  unsigned _refusedByLinearBody : 1;

 private:
  // A colour for a B-Rep feature inside an open transaction goes to the document's face batch: true
  // with the result when it went there.
  bool SendColorToFaceBatch(KVOVisPropertyType type, KVOVisPropertiesValues& values, HRESULT& result);
  void SetColorOnNodes(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType);
  void ResetColorOnNodes(KVOVisPropertyType type);

  KVOVisPropertyType _currentType = KVOVPAllPropertyType;
  uint8_t _workingView = 0;
  bool _recordLoaded = false;
};
