/*
 * Builds message text by passing it with its parameters to the catalog cache's substitution.
 */
#include "KVOMsg.h"

#include "KVOCatalogCache.h"

KVOUnicodeString KVOMsg::BuildMessage(const KVOUnicodeString& text, const KVOUnicodeString* params,
                                      int nbParams) {
  return KVOCatalogCache::Substitute(text.str(), params, nbParams);
}
