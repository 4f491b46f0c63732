/*
 * Answers messages from catalogs held by the shared cache. The static calls ask the cache for the
 * catalog each time, while LoadMsgCatalog keeps it in the object for later GetCatalogMsg calls.
 */
#include "KVOMsgCatalog.h"

namespace {
const char* const kSuffix = ".KVONls";
}  // namespace

KVOUnicodeString KVOMsgCatalog::BuildMessage(const char* catalog, const char* key,
                                             const KVOUnicodeString* params, int nbParams,
                                             const char* defaultMsg) {
  // The temporary shared pointer lives until Build returns, which keeps the catalog alive
  // meanwhile.
  return KVOCatalogCache::Build(KVOCatalogCache::Get(catalog, kSuffix).get(), key, params, nbParams,
                                defaultMsg);
}

bool KVOMsgCatalog::HasMessage(const char* catalog, const char* key) {
  auto found = KVOCatalogCache::Get(catalog, kSuffix);
  return found && key && found->entries.count(key) != 0;
}

void KVOMsgCatalog::ClearCache() {
  KVOCatalogCache::Clear();
}

HRESULT KVOMsgCatalog::LoadMsgCatalog(const char* catalog) {
  // Replaces the catalog held before, even when this load fails.
  _catalog = KVOCatalogCache::Get(catalog, kSuffix);
  return _catalog && _catalog->loaded ? S_OK : E_FAIL;
}

KVOUnicodeString KVOMsgCatalog::GetCatalogMsg(const char* key, const KVOUnicodeString* params, int nbParams,
                                              const char* defaultMsg) const {
  return KVOCatalogCache::Build(_catalog.get(), key, params, nbParams, defaultMsg);
}
