#include "KVOExtIPointGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtIPointGraphicProperties, Implementation, KVOBaseUnknown)

namespace {
constexpr int kGeom = KVOVPPoint;
}  // namespace

KVOGraphicPropertiesStore* KVOExtIPointGraphicProperties::Store() {
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

HRESULT KVOExtIPointGraphicProperties::SetColor(unsigned red, unsigned green, unsigned blue) {
  Store()->Values(kGeom).SetColor(red, green, blue);
  return S_OK;
}

int KVOExtIPointGraphicProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  return Store()->GetColor(kGeom, red, green, blue);
}

HRESULT KVOExtIPointGraphicProperties::SetPointType(unsigned pointType) {
  Store()->Values(kGeom).SetSymbol(static_cast<int>(pointType));
  return S_OK;
}

unsigned KVOExtIPointGraphicProperties::GetPointType() {
  return static_cast<unsigned>(Store()->Get(kGeom, KVOVPSymbol));
}

HRESULT KVOExtIPointGraphicProperties::SetShowMode(int mode) {
  Store()->Values(kGeom).SetShowAttr(mode);
  return S_OK;
}

int KVOExtIPointGraphicProperties::GetShowMode() {
  return Store()->Get(kGeom, KVOVPShow);
}

HRESULT KVOExtIPointGraphicProperties::SetPickMode(int mode) {
  Store()->Values(kGeom).SetPickAttr(mode);
  return S_OK;
}

int KVOExtIPointGraphicProperties::GetPickMode() {
  return Store()->Get(kGeom, KVOVPPick);
}

HRESULT KVOExtIPointGraphicProperties::SetValue(KVOIPointGraphicProperties* other) {
  if (!other) return E_INVALIDARG;
  // Read everything first: other may be this object's own interface.
  KVOVisPropertiesValues copy;
  unsigned red = 0, green = 0, blue = 0;
  if (other->GetColor(red, green, blue)) copy.SetColor(red, green, blue);
  copy.SetSymbol(static_cast<int>(other->GetPointType()));
  copy.SetShowAttr(other->GetShowMode());
  copy.SetPickAttr(other->GetPickMode());
  Store()->Values(kGeom) = copy;
  return S_OK;
}

HRESULT KVOExtIPointGraphicProperties::MigrateToVisProperties(int mode) {
  return Store()->MigrateToVisProperties(kGeom, mode);
}
