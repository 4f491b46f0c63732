#include "KVOMsgCatalog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "KVOEnv.h"
#include "KVOTrace.h"

namespace {
using Catalog = std::unordered_map<std::string, std::string>;

const KVOTrace trace("MsgCatalog");

class Parser {
 public:
  Parser(const std::string& text, const std::string& path) : _s(text), _path(path) {}

  void Parse(Catalog& out) {
    while (SkipBlanks(), _i < _s.size()) {
      std::size_t start = _i;
      std::string key, value;
      if (ReadEntry(key, value)) {
        out[key] = std::move(value);
      } else {
        trace.Print("%s: bad entry at offset %zu skipped", _path.c_str(), start);
        // Resume after the statement that went wrong, or at the next line when it has no end.
        std::size_t semi = _s.find(';', start), eol = _s.find('\n', start);
        std::size_t resume = std::min(semi, eol);
        _i = resume == std::string::npos ? _s.size() : resume + 1;
      }
    }
  }

 private:
  void SkipBlanks() {
    while (_i < _s.size()) {
      if (std::isspace(static_cast<unsigned char>(_s[_i]))) {
        ++_i;
      } else if (_s.compare(_i, 2, "//") == 0) {
        std::size_t eol = _s.find('\n', _i);
        _i = eol == std::string::npos ? _s.size() : eol + 1;
      } else if (_s.compare(_i, 2, "/*") == 0) {
        std::size_t end = _s.find("*/", _i + 2);
        _i = end == std::string::npos ? _s.size() : end + 2;
      } else {
        return;
      }
    }
  }

  bool ReadEntry(std::string& key, std::string& value) {
    while (_i < _s.size() &&
           (std::isalnum(static_cast<unsigned char>(_s[_i])) || _s[_i] == '_' || _s[_i] == '.'))
      key += _s[_i++];
    if (key.empty()) return false;
    SkipBlanks();
    if (_i >= _s.size() || _s[_i++] != '=') return false;
    SkipBlanks();
    if (_i >= _s.size() || _s[_i] != '"') return false;
    while (_i < _s.size() && _s[_i] == '"') {
      if (!ReadQuoted(value)) return false;
      SkipBlanks();
    }
    return _i < _s.size() && _s[_i++] == ';';
  }

  bool ReadQuoted(std::string& value) {
    ++_i;
    while (_i < _s.size()) {
      char c = _s[_i++];
      if (c == '"') return true;
      if (c == '\n') return false;
      if (c != '\\' || _i >= _s.size()) {
        value += c;
        continue;
      }
      char e = _s[_i++];
      switch (e) {
        case 'n':
          value += '\n';
          break;
        case 't':
          value += '\t';
          break;
        case '"':
          value += '"';
          break;
        case '\\':
          value += '\\';
          break;
        default:
          value += '\\';
          value += e;
      }
    }
    return false;
  }

  const std::string& _s;
  const std::string& _path;
  std::size_t _i = 0;
};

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
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Parser(text, path).Parse(*catalog);
    } else {
      trace.Print("%s: no such catalog", path.c_str());
    }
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
