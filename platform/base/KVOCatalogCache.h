#pragma once
// The catalog files of the resources, <resource dir>/msgcatalog/<name><suffix>, each read once
// (KVOMsgCatalogParser) and kept by path, so that a test pointing KVO_RESOURCE_DIR elsewhere reads that
// directory's files. Shared by the message and the resource catalogs.
#include <memory>
#include <string>

#include "KVOMsgCatalogParser.h"
#include "KVOUnicodeString.h"

class KVOCatalogCache {
 public:
  struct Catalog {
    bool loaded = false;  // the file was there and could be read
    KVOMsgCatalogParser::Entries entries;
  };

  // Null for a name that is not a plain identifier (it could reach outside the catalog directory).
  static std::shared_ptr<const Catalog> Get(const char* name, const char* suffix);
  // The text with /p1../p9 replaced by the parameters given; a parameter not given stays visible as /pN.
  static KVOUnicodeString Substitute(const std::string& text, const KVOUnicodeString* params, int nbParams);
  // The entry's text with its parameters, else the default's, else an empty text.
  static KVOUnicodeString Build(const Catalog* catalog, const char* key, const KVOUnicodeString* params,
                                int nbParams, const char* defaultText);
  // Forgets the files read so far (for tests that write catalog files).
  static void Clear();
};
