#pragma once
// Translatable messages, from <resource dir>/msgcatalog/<catalog>.KVONls, whose entries read
//   Key = "text with /p1 and /p2";
// (KVOMsgCatalogParser). /p1../p9 take the parameters. Each file is read once. A key the catalog lacks,
// or a catalog that is missing, gives the default text, and an empty text when there is no default:
// never a made-up "catalog/key" text, since callers pass the default the user must read when the text
// is missing; which key a caller used shows in the texts of the shipped catalogs (resources/msgcatalog).
#include <memory>
#include <string>

#include "KVOCatalogCache.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVOMsgCatalog {
 public:
  static KVOUnicodeString BuildMessage(const char* catalog, const char* key,
                                       const KVOUnicodeString* params = nullptr, int nbParams = 0,
                                       const char* defaultMsg = "");

  // True when the catalog defines the key.
  static bool HasMessage(const char* catalog, const char* key);

  // Forgets the catalogs read so far (for tests that write catalog files).
  static void ClearCache();

  // A catalog read once for several messages: S_OK when its file was read, E_FAIL (not loaded) for a
  // catalog that is missing or cannot be read, whose messages are then the defaults.
  HRESULT LoadMsgCatalog(const char* catalog);
  KVOUnicodeString GetCatalogMsg(const char* key, const KVOUnicodeString* params = nullptr, int nbParams = 0,
                                 const char* defaultMsg = "") const;

 private:
  std::shared_ptr<const KVOCatalogCache::Catalog> _catalog;
};
