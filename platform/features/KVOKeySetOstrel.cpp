#include "KVOKeySetOstrel.h"

KVOISpecAttrKey_var KVOKeySetOstrel::GetKeyGeometricalElement3DFromExternalSpecification(
    KVOISpecAttrAccess* access) {
  KVOISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey("ImportedElement"));
  return key;
}
