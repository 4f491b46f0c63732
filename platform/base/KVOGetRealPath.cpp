#include "KVOGetRealPath.h"

#include <cctype>
#include <string>
#include <vector>

namespace {
bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// The head that stays as written: a drive ("C:"), a UNC head ("\\server"), then a root separator.
std::size_t HeadLength(const std::string& p) {
  std::size_t i = 0;
  if (p.size() >= 2 && IsSeparator(p[0]) && IsSeparator(p[1])) {
    i = 2;
    while (i < p.size() && !IsSeparator(p[i])) ++i;
  } else if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    i = 2;
  }
  if (i < p.size() && IsSeparator(p[i])) ++i;
  return i;
}
}  // namespace

HRESULT KVOGetRealPath(const KVOUnicodeString& path, KVOUnicodeString& realPath) {
  const std::string p = path.str();
  if (p.empty()) return E_FAIL;
  const std::size_t head = HeadLength(p);
  char separator = '/';
  for (char c : p)
    if (IsSeparator(c)) {
      separator = c;
      break;
    }
  std::vector<std::string> parts;
  std::size_t start = head;
  for (std::size_t i = head; i <= p.size(); ++i) {
    if (i < p.size() && !IsSeparator(p[i])) continue;
    std::string part = p.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return E_FAIL;
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out = p.substr(0, head);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  if (out.empty()) out.push_back('.');
  realPath = KVOUnicodeString(out);
  return S_OK;
}

HRESULT KVOSplitPath(const KVOUnicodeString& path, KVOUnicodeString& directory, KVOUnicodeString& file) {
  const std::string p = path.str();
  if (p.empty() || IsSeparator(p.back())) return E_FAIL;
  const std::size_t head = HeadLength(p);
  std::size_t last = p.find_last_of("/\\");
  if (last == std::string::npos) {
    // No separator after the head: a bare name, or a drive-relative one ("C:name").
    std::size_t drive = p.size() >= 2 && p[1] == ':' ? 2 : 0;
    directory = KVOUnicodeString(p.substr(0, drive));
    file = KVOUnicodeString(p.substr(drive));
    return file.str().empty() ? E_FAIL : S_OK;
  }
  if (last + 1 < head) return E_FAIL;  // a server name alone names no file
  // A file at the root keeps the root separator in its directory.
  directory = KVOUnicodeString(p.substr(0, last + 1 <= head ? head : last));
  file = KVOUnicodeString(p.substr(last + 1));
  return S_OK;
}
