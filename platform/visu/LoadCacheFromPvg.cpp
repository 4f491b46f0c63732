/*
 * Looks up each of the header's tags in the factory, stopping at the first one missing; the root
 * is just checked for null.
 */
#include "LoadCacheFromPvg.h"

#include "KVOGeoFactory.h"
#include "KVOPvgHeader.h"
#include "KVORep.h"

HRESULT LoadCacheFromPvg(KVORep* root, KVOGeoFactory* factory, KVOPvgHeader* header) {
  if (!root || !factory || !header) return E_INVALIDARG;
  for (unsigned tag : header->GetCacheTags()) {
    KVOBaseUnknown* found = factory->FindObjectFromTag(tag, 0);
    if (!found) return E_FAIL;
    found->Release();  // the lookup gave one reference
  }
  return S_OK;
}
