/*
 * Reads and writes the visualization mode and the isoparametric counts in a store found through
 * the object. The adapter keeps no copy, and the numbers go in unchecked by these setters.
 */
#include "KVOExtISurfacicGraphicProperties.h"

#include "KVOGraphicPropertiesStore.h"

KVO_IMPLEMENT_CLASS(KVOExtISurfacicGraphicProperties, Implementation, KVOBaseUnknown)

KVOGraphicPropertiesStore* KVOExtISurfacicGraphicProperties::Store() {
  // Looked up at each call from the implementation object, which is what lets several adapters of
  // one object share the values.
  return KVOGraphicPropertiesStore::Of(GetImpl(0));
}

HRESULT KVOExtISurfacicGraphicProperties::SetVisualizationMode(int mode) {
  Store()->visualizationMode = mode;
  return S_OK;
}

int KVOExtISurfacicGraphicProperties::GetVisualizationMode() {
  return Store()->visualizationMode;
}

HRESULT KVOExtISurfacicGraphicProperties::SetIsoparsNumberInU(int number) {
  Store()->isoparsInU = number;
  return S_OK;
}

int KVOExtISurfacicGraphicProperties::GetIsoparsNumberInU() {
  return Store()->isoparsInU;
}

HRESULT KVOExtISurfacicGraphicProperties::SetIsoparsNumberInV(int number) {
  Store()->isoparsInV = number;
  return S_OK;
}

int KVOExtISurfacicGraphicProperties::GetIsoparsNumberInV() {
  return Store()->isoparsInV;
}

HRESULT KVOExtISurfacicGraphicProperties::SetValue(KVOISurfacicGraphicProperties* other) {
  if (!other) return E_INVALIDARG;
  // The three values are read before the first is written, so the store is not left half changed
  // while other is still being asked.
  const int mode = other->GetVisualizationMode();
  const int u = other->GetIsoparsNumberInU();
  const int v = other->GetIsoparsNumberInV();
  KVOGraphicPropertiesStore* store = Store();
  store->visualizationMode = mode;
  store->isoparsInU = u;
  store->isoparsInV = v;
  return S_OK;
}
