#include "KVOExtILineicGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtILineicGraphicProperties, Implementation, KVOBaseUnknown)

namespace {
constexpr int kGeom = KVOVPLine;
}  // namespace

KVOGraphicPropertiesStore* KVOExtILineicGraphicProperties::Store() {
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

HRESULT KVOExtILineicGraphicProperties::SetColor(unsigned red, unsigned green, unsigned blue) {
  Store()->Values(kGeom).SetColor(red, green, blue);
  return S_OK;
}

int KVOExtILineicGraphicProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  return Store()->GetColor(kGeom, red, green, blue);
}

HRESULT KVOExtILineicGraphicProperties::SetThickness(unsigned thickness) {
  Store()->Values(kGeom).SetWidth(static_cast<int>(thickness));
  return S_OK;
}

unsigned KVOExtILineicGraphicProperties::GetThickness() {
  return static_cast<unsigned>(Store()->Get(kGeom, KVOVPWidth));
}

HRESULT KVOExtILineicGraphicProperties::SetLineType(unsigned lineType) {
  Store()->Values(kGeom).SetLineType(static_cast<int>(lineType));
  return S_OK;
}

unsigned KVOExtILineicGraphicProperties::GetLineType() {
  return static_cast<unsigned>(Store()->Get(kGeom, KVOVPLineType));
}

HRESULT KVOExtILineicGraphicProperties::SetShowMode(int mode) {
  Store()->Values(kGeom).SetShowAttr(mode);
  return S_OK;
}

int KVOExtILineicGraphicProperties::GetShowMode() {
  return Store()->Get(kGeom, KVOVPShow);
}

HRESULT KVOExtILineicGraphicProperties::SetPickMode(int mode) {
  Store()->Values(kGeom).SetPickAttr(mode);
  return S_OK;
}

int KVOExtILineicGraphicProperties::GetPickMode() {
  return Store()->Get(kGeom, KVOVPPick);
}

HRESULT KVOExtILineicGraphicProperties::SetValue(KVOILineicGraphicProperties* other) {
  if (!other) return E_INVALIDARG;
  // Read everything first: other may be this object's own interface.
  KVOVisPropertiesValues copy;
  unsigned red = 0, green = 0, blue = 0;
  if (other->GetColor(red, green, blue)) copy.SetColor(red, green, blue);
  copy.SetWidth(static_cast<int>(other->GetThickness()));
  copy.SetLineType(static_cast<int>(other->GetLineType()));
  copy.SetShowAttr(other->GetShowMode());
  copy.SetPickAttr(other->GetPickMode());
  Store()->Values(kGeom) = copy;
  return S_OK;
}

HRESULT KVOExtILineicGraphicProperties::MigrateToVisProperties(int mode) {
  return Store()->MigrateToVisProperties(kGeom, mode);
}
