#include "KVOExtIMeshGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtIMeshGraphicProperties, Implementation, KVOBaseUnknown)

namespace {
constexpr int kGeom = KVOVPMesh;
}  // namespace

KVOGraphicPropertiesStore* KVOExtIMeshGraphicProperties::Store() {
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

HRESULT KVOExtIMeshGraphicProperties::SetColor(unsigned red, unsigned green, unsigned blue) {
  Store()->Values(kGeom).SetColor(red, green, blue);
  return S_OK;
}

int KVOExtIMeshGraphicProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  return Store()->GetColor(kGeom, red, green, blue);
}

HRESULT KVOExtIMeshGraphicProperties::SetOpacity(unsigned opacity) {
  Store()->Values(kGeom).SetOpacity(static_cast<int>(opacity));
  return S_OK;
}

unsigned KVOExtIMeshGraphicProperties::GetOpacity() {
  return static_cast<unsigned>(Store()->Get(kGeom, KVOVPOpacity));
}

HRESULT KVOExtIMeshGraphicProperties::SetShowMode(int mode) {
  Store()->Values(kGeom).SetShowAttr(mode);
  return S_OK;
}

int KVOExtIMeshGraphicProperties::GetShowMode() {
  return Store()->Get(kGeom, KVOVPShow);
}

HRESULT KVOExtIMeshGraphicProperties::SetPickMode(int mode) {
  Store()->Values(kGeom).SetPickAttr(mode);
  return S_OK;
}

int KVOExtIMeshGraphicProperties::GetPickMode() {
  return Store()->Get(kGeom, KVOVPPick);
}

HRESULT KVOExtIMeshGraphicProperties::SetValue(KVOIMeshGraphicProperties* other) {
  if (!other) return E_INVALIDARG;
  // Read everything first: other may be this object's own interface.
  KVOVisPropertiesValues copy;
  unsigned red = 0, green = 0, blue = 0;
  if (other->GetColor(red, green, blue)) copy.SetColor(red, green, blue);
  copy.SetOpacity(static_cast<int>(other->GetOpacity()));
  copy.SetShowAttr(other->GetShowMode());
  copy.SetPickAttr(other->GetPickMode());
  Store()->Values(kGeom) = copy;
  return S_OK;
}

HRESULT KVOExtIMeshGraphicProperties::MigrateToVisProperties(int mode) {
  return Store()->MigrateToVisProperties(kGeom, mode);
}
