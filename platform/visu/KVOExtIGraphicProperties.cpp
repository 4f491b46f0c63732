/*
 * Forwards colour, show, pick and migration to the store of the object, under the geometry type G.
 * The adapter has no values of its own: each call finds the store again through Store, so adapters
 * on one object work on the same values.
 */
#include "KVOExtIGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

template <int G>
KVOGraphicPropertiesStore* KVOExtIGraphicProperties<G>::Store() {
  // Goes through GetImpl(0) so that the store is looked up from the object and not from the
  // extension making the call.
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

template <int G>
void KVOExtIGraphicProperties<G>::Keep(const KVOVisPropertiesValues& values) {
  // Replaces the whole set for G, so whatever values leaves unset does not survive from before.
  Store()->Values(G) = values;
}

template <int G>
HRESULT KVOExtIGraphicProperties<G>::SetColor(unsigned red, unsigned green, unsigned blue) {
  Store()->Values(G).SetColor(red, green, blue);
  return S_OK;
}

template <int G>
int KVOExtIGraphicProperties<G>::GetColor(unsigned& red, unsigned& green, unsigned& blue) {
  // A result of 0 means no colour is set, which TakeValues relies on to leave the colour unset.
  return Store()->GetColor(G, red, green, blue);
}

template <int G>
HRESULT KVOExtIGraphicProperties<G>::SetShowMode(int mode) {
  Store()->Values(G).SetShowAttr(mode);
  return S_OK;
}

template <int G>
int KVOExtIGraphicProperties<G>::GetShowMode() {
  return Store()->Get(G, KVOVPShow);
}

template <int G>
HRESULT KVOExtIGraphicProperties<G>::SetPickMode(int mode) {
  Store()->Values(G).SetPickAttr(mode);
  return S_OK;
}

template <int G>
int KVOExtIGraphicProperties<G>::GetPickMode() {
  return Store()->Get(G, KVOVPPick);
}

template <int G>
HRESULT KVOExtIGraphicProperties<G>::MigrateToVisProperties(int mode) {
  return Store()->MigrateToVisProperties(G, mode);
}

// The bodies are in this source file, so a further geometry type needs a line here; the curve
// adapters build on the edge and line ones.
template class KVOExtIGraphicProperties<KVOVPMesh>;
template class KVOExtIGraphicProperties<KVOVPPoint>;
template class KVOExtIGraphicProperties<KVOVPEdge>;
template class KVOExtIGraphicProperties<KVOVPLine>;
