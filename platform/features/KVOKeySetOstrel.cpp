/*
 * Turns fixed attribute names into attribute keys. Each public method passes its own name to
 * KeyOf, which asks the given access for the key; no state is kept between calls.
 */
#include "KVOKeySetOstrel.h"

namespace {
// A null access gives a null key; otherwise Attach takes over the reference that GetAttrKey
// returns.
KVOISpecAttrKey_var KeyOf(KVOISpecAttrAccess* access, const char* name) {
  KVOISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey(name));
  return key;
}
}  // namespace

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyGeometricalElement3DFromExternalSpecification(
    KVOISpecAttrAccess* access) {
  return KeyOf(access, "ImportedElement");
}

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyMechanicalPartCurrentFeature(KVOISpecAttrAccess* access) {
  return KeyOf(access, "CurrentFeature");
}

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyMechanicalPart_ReferencePlanes(KVOISpecAttrAccess* access) {
  return KeyOf(access, "ReferencePlanes");
}

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyMechanicalFeature_FtrList(KVOISpecAttrAccess* access) {
  return KeyOf(access, "_FtrList");
}

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyMechanicalToolVisuOnOff(KVOISpecAttrAccess* access) {
  return KeyOf(access, "VisuOnOff");
}

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyMechanicalShapeFeatureResultIN(KVOISpecAttrAccess* access) {
  return KeyOf(access, "MainInput");
}
