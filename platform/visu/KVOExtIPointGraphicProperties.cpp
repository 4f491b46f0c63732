/*
 * Keeps the point type as the symbol value of the point geometry type in the object's store, so
 * setter and getter meet on the same entry.
 */
#include "KVOExtIPointGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtIPointGraphicProperties, Implementation, KVOBaseUnknown)

HRESULT KVOExtIPointGraphicProperties::SetPointType(unsigned pointType) {
  Store()->Values(KVOVPPoint).SetSymbol(static_cast<int>(pointType));
  return S_OK;
}

unsigned KVOExtIPointGraphicProperties::GetPointType() {
  return static_cast<unsigned>(Store()->Get(KVOVPPoint, KVOVPSymbol));
}

HRESULT KVOExtIPointGraphicProperties::SetValue(KVOIPointGraphicProperties* other) {
  if (!other) return E_INVALIDARG;
  KVOVisPropertiesValues values;
  // Goes in as the symbol, the same property SetPointType writes.
  values.SetSymbol(static_cast<int>(other->GetPointType()));
  return TakeValues(*other, values);
}
