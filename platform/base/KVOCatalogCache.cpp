/*
 * Reads catalog files on demand, keeps the parsed result under its full path and builds texts from
 * it. Get hands out shared pointers, so a catalog still in use survives Clear. Build passes the
 * text it finds, or the default, through Substitute.
 */
#include "KVOCatalogCache.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "KVOEnv.h"
#include "KVORegularFile.h"
#include "KVOTrace.h"

namespace {
const KVOTrace trace("MsgCatalog");

struct Cache {
  std::mutex lock;
  std::unordered_map<std::string, std::shared_ptr<const KVOCatalogCache::Catalog>> catalogs;
};

Cache& TheCache() {
  // Allocated and never deleted, so it can still be used while static objects are being destroyed.
  static auto* cache = new Cache;
  return *cache;
}

bool ValidName(const char* name) {
  return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') && name[0] != '.';
}
}  // namespace

std::shared_ptr<const KVOCatalogCache::Catalog> KVOCatalogCache::Get(const char* name, const char* suffix) {
  if (!ValidName(name)) return nullptr;
  std::string path = KVOGetResourceDir() + "/msgcatalog/" + name + suffix;
  Cache& cache = TheCache();
  // Held during the file read too, so threads asking for the same path at once read it a single
  // time.
  std::lock_guard<std::mutex> guard(cache.lock);
  auto& slot = cache.catalogs[path];
  if (!slot) {
    auto catalog = std::make_shared<Catalog>();
    std::string text, problem;
    if (KVORegularFile::Read(path, KVOMsgCatalogParser::kMaxBytes, text, problem)) {
      catalog->loaded = true;
      KVOMsgCatalogParser::Parse(text, path, catalog->entries);
    } else {
      trace.Print("%s: %s", path.c_str(), problem.c_str());
    }
    // A failed read is kept as well, with loaded still false, so the file is not tried again until
    // Clear.
    slot = std::move(catalog);
  }
  return slot;
}

KVOUnicodeString KVOCatalogCache::Substitute(const std::string& text, const KVOUnicodeString* params,
                                             int nbParams) {
  if (!params) nbParams = 0;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '/' && i + 2 < text.size() && text[i + 1] == 'p' && text[i + 2] >= '1' &&
        text[i + 2] <= '9') {
      // Only one digit counts: "/p12" gives the first parameter followed by "2". Inserted text is
      // not scanned again, so a parameter containing "/p1" stays as it is.
      int n = text[i + 2] - '0';
      if (n <= nbParams) {
        out += params[n - 1].str();
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return KVOUnicodeString(std::move(out));
}

KVOUnicodeString KVOCatalogCache::Build(const Catalog* catalog, const char* key,
                                        const KVOUnicodeString* params, int nbParams,
                                        const char* defaultText) {
  if (catalog && key) {
    auto it = catalog->entries.find(key);
    if (it != catalog->entries.end()) return Substitute(it->second, params, nbParams);
  }
  return Substitute(defaultText ? defaultText : "", params, nbParams);
}

void KVOCatalogCache::Clear() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> guard(cache.lock);
  cache.catalogs.clear();
}
