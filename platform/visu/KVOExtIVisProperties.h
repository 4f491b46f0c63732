#pragma once
// The adapter base of vis properties: storage per (property type, geometry type) on the object,
// reads through the property owner while the owner search is on, and the standard values.
// Type 11 stands for every property type at once.
#include <map>
#include <utility>

#include "KVOCallOnExit.h"
#include "KVOIVisProperties.h"
#include "KVOShowAttribut.h"

class KVOExtIVisProperties : public KVOIVisProperties {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOExtIVisProperties, KVOBaseUnknown, KVOIVisProperties)
 public:
  KVOExtIVisProperties() = default;
  ~KVOExtIVisProperties() override = default;

  HRESULT SetProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType) override;
  HRESULT ResetProperties(KVOVisPropertyType type, int geomType) override;
  HRESULT GetProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType) override;
  HRESULT SetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;
  HRESULT ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index, int mode) override;
  HRESULT GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override;
  HRESULT GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                int geomType) override;
  // The base knows no sub-elements: geometry type 0 and number 0.
  HRESULT GetSubTypeFromPath(KVOPathElement& path, KVOVisPropertyType type, int& geomType,
                             unsigned& number) override;
  // E_FAIL: the base defines no geometry type of its own.
  HRESULT IsGeomTypeDefined(int& geomType) override;
  // None in the base; derived classes give one with a reference for the caller.
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;
  HRESULT FindSender(KVOBaseUnknown** sender) override;
  HRESULT GetPropertyNumber(KVOVisPropertyType type, int geomType, unsigned& number) override;
  // The object's own values of a geometry type.
  HRESULT GetGraphicAttributSet(int geomType, KVOVisPropertiesValues& values) override;
  HRESULT IsEditableBy(int editorType) override;
  HRESULT SetOneProperty(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType) override;
  HRESULT ResetOneProperty(KVOVisPropertyType type, int geomType) override;
  HRESULT GetOneProperty(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType) override;
  HRESULT GetOneStandardProperty(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                 int geomType) override;
  HRESULT SetOnePropertyAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                            int option) override;
  HRESULT ResetOnePropertyAtt(KVOVisPropertyType type, int geomType, int option) override;
  HRESULT GetOnePropertyAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                            int option) override;
  const char* GetPropertyName(KVOVisPropertyType type) override;
  int IsPropertyOwnerActivated() override { return _ownerSearch ? 1 : 0; }
  HRESULT IsPropertyDefined(int geomType, KVOVisPropertyType type) override;

  void DesactivatePropertyOwner() { _ownerSearch = false; }
  void ActivatePropertyOwner() { _ownerSearch = true; }
  // Switches the owner search off until the scope that holds the answer ends, however it ends; it is
  // then as it was before.
  [[nodiscard]] auto OwnerSearchOff() {
    const bool was = _ownerSearch;
    _ownerSearch = false;
    return KVOCallOnExit([this, was] { _ownerSearch = was; });
  }

 protected:
  // The object's own value only; E_FAIL when it holds none.
  HRESULT ReadOwn(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType) const;
  void StoreOwn(const KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType);
  void EraseOwn(KVOVisPropertyType type, int geomType);

 private:
  static bool ValidArguments(int type, int geomType);
  // The owner search's answer, held.
  KVOIVisPropertiesAbstract_var Owner(int action, int geomType, unsigned index);
  HRESULT ReadOne(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType, unsigned index,
                  int mode);

  std::map<std::pair<int, int>, KVOVisPropertiesValues> _own;
  bool _ownerSearch = true;
};
