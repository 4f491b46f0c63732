#pragma once
// Translatable messages, from <resource dir>/msgcatalog/<catalog>.KVONls, whose entries read
//   Key = "text with /p1 and /p2";
// (KVOMsgCatalogParser). /p1../p9 take the parameters. Each file is read once.
#include <string>

#include "KVOUnicodeString.h"

class KVOMsgCatalog {
 public:
  // An unknown key or catalog answers the default text, or when that is empty "[catalog.key]" followed
  // by the parameters, so a missing message shows on screen and is easy to trace back.
  static KVOUnicodeString BuildMessage(const char* catalog, const char* key,
                                       const KVOUnicodeString* params = nullptr, int nbParams = 0,
                                       const char* defaultMsg = "");

  // True when the catalog defines the key.
  static bool HasMessage(const char* catalog, const char* key);

  // Forgets the catalogs read so far (for tests that write catalog files).
  static void ClearCache();
};
