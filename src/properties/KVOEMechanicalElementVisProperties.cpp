/*
 * Joins mechanical elements and sets to the basic vis properties and refuses every geometry type
 * it is asked about.
 */
#include "KVOEMechanicalElementVisProperties.h"

KVO_IMPLEMENT_EXTENSION(KVOEMechanicalElementVisProperties, DataExtension, KVOExtIBasicVisProperties,
                        "MechanicalElement", "MechanicalSet")
KVO_BOA(KVOIVisProperties, KVOEMechanicalElementVisProperties)

HRESULT KVOEMechanicalElementVisProperties::IsGeomTypeDefined(int&) {
  return E_FAIL;
}
