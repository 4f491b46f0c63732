#include "KVOEGeom3DTemporaryOwner.h"

KVO_IMPLEMENT_CLASS(KVOEGeom3DTemporaryOwner, Implementation, KVOEGeom3DVisProperties)
// The owner is its own vis properties; the binding only names it in the dictionary.
KVO_BOA(KVOIVisProperties, KVOEGeom3DTemporaryOwner)

HRESULT KVOEGeom3DTemporaryOwner::GetStandardProperties(KVOVisPropertiesValues&, KVOVisPropertyType, int) {
  return KVO_VIS_STANDARD_VALUE_ONLY;
}

KVOIVisPropertiesAbstract* KVOEGeom3DTemporaryOwner::GetPropertyOwner(int, int, unsigned) {
  return nullptr;
}
