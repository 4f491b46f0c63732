#pragma once
// Keys of the attributes the mechanical modeler's late types define.
#include "KVOISpecAttrAccess.h"
#include "KVOISpecAttrKey.h"

class KVOKeySetOstrel {
 public:
  // The key of the element an imported feature brings in (attribute "ImportedElement"), or null when
  // the object has no such attribute.
  static KVOISpecAttrKey_var GetKeyGeometricalElement3DFromExternalSpecification(KVOISpecAttrAccess* access);
  // The key of the result a shape feature takes in (attribute "MainInput"), or null.
  static KVOISpecAttrKey_var GetKeyMechanicalShapeFeatureResultIN(KVOISpecAttrAccess* access);
};
