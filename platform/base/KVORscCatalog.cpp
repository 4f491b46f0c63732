/*
 * Fetches the catalog through the shared cache under the .KVORsc suffix, then has the cache build
 * the text from it.
 */
#include "KVORscCatalog.h"

#include "KVOCatalogCache.h"

KVOUnicodeString KVORscCatalog::BuildResource(const char* catalog, const char* key,
                                              const KVOUnicodeString* params, int nbParams,
                                              const char* defaultText) {
  // What Get returns lives until the end of the statement, so the raw pointer stays usable
  // throughout Build.
  return KVOCatalogCache::Build(KVOCatalogCache::Get(catalog, ".KVORsc").get(), key, params, nbParams,
                                defaultText);
}
