/*
 * Limits the part's vis properties to layer and show, whatever the geometry type, plus opacity and
 * assembly level on the assembly type.
 */
#include "KVOEPartVisProperties.h"

KVO_IMPLEMENT_EXTENSION(KVOEPartVisProperties, DataExtension, KVOEMechFeatVisProperties, "MechanicalPart")
KVO_BOA(KVOIVisProperties, KVOEPartVisProperties)

HRESULT KVOEPartVisProperties::IsGeomTypeDefined(int& geomType) {
  return geomType == KVOVPGlobalType || geomType == KVOVPAsm ? S_OK : E_FAIL;
}

HRESULT KVOEPartVisProperties::GetSubTypeFromPath(KVOPathElement&, KVOVisPropertyType type, int& geomType,
                                                  unsigned& index) {
  index = 0;
  // On refusal the index has already been set to 0, while geomType keeps the caller's value.
  if (type != KVOVPOpacity && type != KVOVPAsmLevel) return E_FAIL;
  geomType = KVOVPAsm;
  return S_OK;
}

HRESULT KVOEPartVisProperties::IsPropertyDefined(int geomType, KVOVisPropertyType type) {
  if (geomType == KVOVPAsm && (type == KVOVPOpacity || type == KVOVPAsmLevel)) return S_OK;
  return type == KVOVPLayer || type == KVOVPShow ? S_OK : E_FAIL;
}
