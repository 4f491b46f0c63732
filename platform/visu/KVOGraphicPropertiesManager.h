#pragma once
// Applies graphic standards and creation defaults to vis properties.
#include "KVOIStandardValue.h"
#include "KVOIVisProperties.h"

class KVOGraphicPropertiesManager {
 public:
  // Sets every property type that the standard's entry gives (global geometry type), inside one
  // graphic-property transaction. E_INVALIDARG for a missing argument, E_FAIL when the entry gives
  // nothing.
  static HRESULT ApplyStandard(KVOIVisProperties* properties, KVOIStandardValue* standard,
                               const char* standardName, const char* entryName);
  // Default properties of a new element, by code: 0 a point, 16 a curve, 28 a surface or volume.
  // E_INVALIDARG for another code or no feature; E_FAIL when the feature has no vis properties.
  static HRESULT ApplyDefaultCreation(KVOBaseUnknown* feature, int code);
};
