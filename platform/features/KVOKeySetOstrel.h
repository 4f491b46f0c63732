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
  // The keys of a part's current feature ("CurrentFeature") and reference planes ("ReferencePlanes"), of
  // a tool's list of features ("_FtrList") and of its visualisation status ("VisuOnOff"); each null when
  // the object has no such attribute. A tool of the stand-in holds its features as its children, so it
  // has a feature list only when one was read or written as an attribute.
  static KVOISpecAttrKey_var GetKeyMechanicalPartCurrentFeature(KVOISpecAttrAccess* access);
  static KVOISpecAttrKey_var GetKeyMechanicalPart_ReferencePlanes(KVOISpecAttrAccess* access);
  static KVOISpecAttrKey_var GetKeyMechanicalFeature_FtrList(KVOISpecAttrAccess* access);
  static KVOISpecAttrKey_var GetKeyMechanicalToolVisuOnOff(KVOISpecAttrAccess* access);
};
