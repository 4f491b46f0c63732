/*
 * Keeps the opacity of faces in the store that Store() gives, filed under the mesh geometry type,
 * so setter and getter meet on the same entry.
 */
#include "KVOExtIMeshGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtIMeshGraphicProperties, Implementation, KVOBaseUnknown)

HRESULT KVOExtIMeshGraphicProperties::SetOpacity(unsigned opacity) {
  Store()->Values(KVOVPMesh).SetOpacity(static_cast<int>(opacity));
  return S_OK;
}

unsigned KVOExtIMeshGraphicProperties::GetOpacity() {
  return static_cast<unsigned>(Store()->Get(KVOVPMesh, KVOVPOpacity));
}

HRESULT KVOExtIMeshGraphicProperties::SetValue(KVOIMeshGraphicProperties* other) {
  if (!other) return E_INVALIDARG;
  KVOVisPropertiesValues values;
  // Read through the interface, so other may be a different implementation.
  values.SetOpacity(static_cast<int>(other->GetOpacity()));
  return TakeValues(*other, values);
}
