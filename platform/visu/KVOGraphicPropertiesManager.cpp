/*
 * Writes graphic values to vis properties, either from a named standard or from a small table of
 * defaults. Both methods check their arguments first, then open a scoped transaction around the
 * writes, so subscribers can treat them as one batch.
 */
#include "KVOGraphicPropertiesManager.h"

#include "KVOGraphicPropertiesTransactionManager.h"

namespace {
// Closes the transaction on every way out of the block, then gives back the reference that Get
// added.
struct TransactionScope {
  KVOGraphicPropertiesTransactionManager* manager = KVOGraphicPropertiesTransactionManager::Get();
  TransactionScope() { manager->BeginTransaction(); }
  ~TransactionScope() {
    manager->EndTransaction();
    manager->Release();
  }
};
}  // namespace

HRESULT KVOGraphicPropertiesManager::ApplyStandard(KVOIVisProperties* properties, KVOIStandardValue* standard,
                                                   const char* standardName, const char* entryName) {
  if (!properties || !standard || !standardName || !entryName) return E_INVALIDARG;
  TransactionScope transaction;
  bool any = false;
  for (int t = 0; t < KVOVPAllPropertyType; ++t) {
    auto type = static_cast<KVOVisPropertyType>(t);
    KVOVisPropertiesValues values;
    // A type the entry lacks is skipped without ending the loop, and one successful write is
    // enough for S_OK.
    if (FAILED(standard->GetStandardValue(standardName, entryName, type, values)) || !values.IsSet(type))
      continue;
    if (SUCCEEDED(properties->SetPropertiesAtt(values, type, KVOVPGlobalType, 0, 0))) any = true;
  }
  return any ? S_OK : E_FAIL;
}

HRESULT KVOGraphicPropertiesManager::ApplyDefaultCreation(KVOBaseUnknown* feature, int code) {
  if (!feature) return E_INVALIDARG;
  struct Default {
    int code;
    int geomType;
    unsigned r, g, b;
  };
  // Points yellow, curves and surfaces in their usual colours.
  static const Default defaults[] = {
      {0, KVOVPPoint, 255, 255, 0}, {16, KVOVPLine, 255, 0, 0}, {28, KVOVPMesh, 0, 128, 255}};
  const Default* d = nullptr;
  // Code 16, for example, selects the KVOVPLine row and its colour 255, 0, 0; code 5 matches no
  // row and leaves d null.
  for (const Default& x : defaults)
    if (x.code == code) d = &x;
  if (!d) return E_INVALIDARG;
  KVOIVisProperties_var properties(feature);
  if (!properties) return E_FAIL;
  TransactionScope transaction;
  KVOVisPropertiesValues values;
  values.SetColor(d->r, d->g, d->b, 0);
  return properties->SetPropertiesAtt(values, KVOVPColor, d->geomType, 0, 0);
}
