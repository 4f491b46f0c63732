#pragma once
// Resources (icon names and other texts that are not translated) from
// <resource dir>/msgcatalog/<catalog>.KVORsc, written as message catalogs are. A key the catalog lacks,
// or a catalog that is missing, gives the default text, and an empty text when there is no default.
#include "KVOUnicodeString.h"

class KVORscCatalog {
 public:
  static KVOUnicodeString BuildResource(const char* catalog, const char* key,
                                        const KVOUnicodeString* params = nullptr, int nbParams = 0,
                                        const char* defaultText = "");
};
