#include "KVOKeySetOstrel.h"

namespace {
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

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyMechanicalShapeFeatureResultIN(KVOISpecAttrAccess* access) {
  return KeyOf(access, "MainInput");
}
