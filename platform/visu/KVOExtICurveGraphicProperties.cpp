/*
 * Reads and writes thickness and line type in the object's store, under the geometry type G of the
 * adapter. Setters change the values kept for G, getters ask the store for one property of G, and
 * SetValue gathers both from another interface before the base adds the rest.
 */
#include "KVOExtICurveGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"
#include "KVOIEdgeGraphicProperties.h"
#include "KVOILineicGraphicProperties.h"

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetThickness(unsigned thickness) {
  this->Store()->Values(G).SetWidth(static_cast<int>(thickness));
  return S_OK;
}

template <class I, int G>
unsigned KVOExtICurveGraphicProperties<I, G>::GetThickness() {
  return static_cast<unsigned>(this->Store()->Get(G, KVOVPWidth));
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetLineType(unsigned lineType) {
  this->Store()->Values(G).SetLineType(static_cast<int>(lineType));
  return S_OK;
}

template <class I, int G>
unsigned KVOExtICurveGraphicProperties<I, G>::GetLineType() {
  return static_cast<unsigned>(this->Store()->Get(G, KVOVPLineType));
}

template <class I, int G>
HRESULT KVOExtICurveGraphicProperties<I, G>::SetValue(I* other) {
  if (!other) return E_INVALIDARG;
  KVOVisPropertiesValues values;
  values.SetWidth(static_cast<int>(other->GetThickness()));
  values.SetLineType(static_cast<int>(other->GetLineType()));
  // Nothing has been written so far; TakeValues reads colour, show and pick, then replaces the
  // whole set at once.
  return this->TakeValues(*other, values);
}

// The member bodies are in this source file, so each interface and geometry pair in use needs its
// instantiation here.
template class KVOExtICurveGraphicProperties<KVOIEdgeGraphicProperties, KVOVPEdge>;
template class KVOExtICurveGraphicProperties<KVOILineicGraphicProperties, KVOVPLine>;
