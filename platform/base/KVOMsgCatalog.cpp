#include "KVOMsgCatalog.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "KVOEnv.h"
#include "KVOMsgCatalogParser.h"
#include "KVORegularFile.h"
#include "KVOTrace.h"

namespace {
using Catalog = KVOMsgCatalogParser::Entries;

const KVOTrace trace("MsgCatalog");

struct Cache {
  std::mutex lock;
  std::unordered_map<std::string, std::shared_ptr<const Catalog>> catalogs;
};

Cache& TheCache() {
  static auto* cache = new Cache;
  return *cache;
}

// Keyed by path, so a test pointing KVO_RESOURCE_DIR elsewhere reads that directory's files.
std::shared_ptr<const Catalog> GetCatalog(const char* name) {
  std::string path = KVOGetResourceDir() + "/msgcatalog/" + name + ".KVONls";
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> guard(cache.lock);
  auto& slot = cache.catalogs[path];
  if (!slot) {
    auto catalog = std::make_shared<Catalog>();
    std::string text, problem;
    if (KVORegularFile::Read(path, KVOMsgCatalogParser::kMaxBytes, text, problem))
      KVOMsgCatalogParser::Parse(text, path, *catalog);
    else
      trace.Print("%s: %s", path.c_str(), problem.c_str());
    slot = std::move(catalog);
  }
  return slot;
}

// Catalog names are identifiers; anything that could reach outside the catalog directory is unknown.
bool ValidName(const char* catalog) {
  return catalog && *catalog && !std::strchr(catalog, '/') && !std::strchr(catalog, '\\') &&
         catalog[0] != '.';
}

std::string Substitute(const std::string& text, const KVOUnicodeString* params, int nbParams) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '/' && i + 2 < text.size() && text[i + 1] == 'p' && text[i + 2] >= '1' &&
        text[i + 2] <= '9') {
      int n = text[i + 2] - '0';
      // A parameter the caller did not give stays visible as /pN.
      if (params && n <= nbParams) {
        out += params[n - 1].str();
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
}  // namespace

KVOUnicodeString KVOMsgCatalog::BuildMessage(const char* catalog, const char* key,
                                             const KVOUnicodeString* params, int nbParams,
                                             const char* defaultMsg) {
  if (!params) nbParams = 0;
  const std::string* text = nullptr;
  std::shared_ptr<const Catalog> found;
  if (ValidName(catalog) && key) {
    found = GetCatalog(catalog);
    auto it = found->find(key);
    if (it != found->end()) text = &it->second;
  }
  if (text) return KVOUnicodeString(Substitute(*text, params, nbParams));
  if (defaultMsg && *defaultMsg) return KVOUnicodeString(Substitute(defaultMsg, params, nbParams));
  std::string fallback = std::string("[") + (catalog ? catalog : "") + "." + (key ? key : "") + "]";
  for (int i = 0; i < nbParams; ++i) fallback += " " + params[i].str();
  return KVOUnicodeString(std::move(fallback));
}

bool KVOMsgCatalog::HasMessage(const char* catalog, const char* key) {
  if (!ValidName(catalog) || !key) return false;
  auto found = GetCatalog(catalog);
  return found->count(key) != 0;
}

void KVOMsgCatalog::ClearCache() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> guard(cache.lock);
  cache.catalogs.clear();
}
