#include "KVOExtICurveGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"
#include "KVOIEdgeGraphicProperties.h"
#include "KVOILineicGraphicProperties.h"

template <class I, int G>
KVOGraphicPropertiesStore* KVOExtICurveGraphicProperties<I, G>::Store() {
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetColor(unsigned red, unsigned green, unsigned blue) {
  Store()->Values(G).SetColor(red, green, blue);
  return S_OK;
}

template <class I, int G>
int KVOExtICurveGraphicProperties<I, G>::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  return Store()->GetColor(G, red, green, blue);
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetThickness(unsigned thickness) {
  Store()->Values(G).SetWidth(static_cast<int>(thickness));
  return S_OK;
}

template <class I, int G>
unsigned KVOExtICurveGraphicProperties<I, G>::GetThickness() {
  return static_cast<unsigned>(Store()->Get(G, KVOVPWidth));
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetLineType(unsigned lineType) {
  Store()->Values(G).SetLineType(static_cast<int>(lineType));
  return S_OK;
}

template <class I, int G>
unsigned KVOExtICurveGraphicProperties<I, G>::GetLineType() {
  return static_cast<unsigned>(Store()->Get(G, KVOVPLineType));
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetShowMode(int mode) {
  Store()->Values(G).SetShowAttr(mode);
  return S_OK;
}

template <class I, int G>
int KVOExtICurveGraphicProperties<I, G>::GetShowMode() {
  return Store()->Get(G, KVOVPShow);
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetPickMode(int mode) {
  Store()->Values(G).SetPickAttr(mode);
  return S_OK;
}

template <class I, int G>
int KVOExtICurveGraphicProperties<I, G>::GetPickMode() {
  return Store()->Get(G, KVOVPPick);
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetValue(I* other) {
  if (!other) return E_INVALIDARG;
  // Read everything first: other may be this object's own interface.
  KVOVisPropertiesValues copy;
  unsigned red = 0, green = 0, blue = 0;
  if (other->GetColor(red, green, blue)) copy.SetColor(red, green, blue);
  copy.SetWidth(static_cast<int>(other->GetThickness()));
  copy.SetLineType(static_cast<int>(other->GetLineType()));
  copy.SetShowAttr(other->GetShowMode());
  copy.SetPickAttr(other->GetPickMode());
  Store()->Values(G) = copy;
  return S_OK;
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::MigrateToVisProperties(int mode) {
  return Store()->MigrateToVisProperties(G, mode);
}

template class KVOExtICurveGraphicProperties<KVOIEdgeGraphicProperties, KVOVPEdge>;
template class KVOExtICurveGraphicProperties<KVOILineicGraphicProperties, KVOVPLine>;
