#include "KVOExtIEdgeGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtIEdgeGraphicProperties, Implementation, KVOBaseUnknown)

namespace {
constexpr int kGeom = KVOVPEdge;
}  // namespace

KVOGraphicPropertiesStore* KVOExtIEdgeGraphicProperties::Store() {
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

HRESULT KVOExtIEdgeGraphicProperties::SetColor(unsigned red, unsigned green, unsigned blue) {
  Store()->Values(kGeom).SetColor(red, green, blue);
  return S_OK;
}

int KVOExtIEdgeGraphicProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  return Store()->GetColor(kGeom, red, green, blue);
}

HRESULT KVOExtIEdgeGraphicProperties::SetThickness(unsigned thickness) {
  Store()->Values(kGeom).SetWidth(static_cast<int>(thickness));
  return S_OK;
}

unsigned KVOExtIEdgeGraphicProperties::GetThickness() {
  return static_cast<unsigned>(Store()->Get(kGeom, KVOVPWidth));
}

HRESULT KVOExtIEdgeGraphicProperties::SetLineType(unsigned lineType) {
  Store()->Values(kGeom).SetLineType(static_cast<int>(lineType));
  return S_OK;
}

unsigned KVOExtIEdgeGraphicProperties::GetLineType() {
  return static_cast<unsigned>(Store()->Get(kGeom, KVOVPLineType));
}

HRESULT KVOExtIEdgeGraphicProperties::SetShowMode(int mode) {
  Store()->Values(kGeom).SetShowAttr(mode);
  return S_OK;
}

int KVOExtIEdgeGraphicProperties::GetShowMode() {
  return Store()->Get(kGeom, KVOVPShow);
}

HRESULT KVOExtIEdgeGraphicProperties::SetPickMode(int mode) {
  Store()->Values(kGeom).SetPickAttr(mode);
  return S_OK;
}

int KVOExtIEdgeGraphicProperties::GetPickMode() {
  return Store()->Get(kGeom, KVOVPPick);
}

HRESULT KVOExtIEdgeGraphicProperties::SetValue(KVOIEdgeGraphicProperties* other) {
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

HRESULT KVOExtIEdgeGraphicProperties::MigrateToVisProperties(int mode) {
  return Store()->MigrateToVisProperties(kGeom, mode);
}
