// Feeds arbitrary bytes to the message catalog reader: it must read them without a crash, a hang or a
// leak, and every key it keeps must be a name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KVOMsgCatalogParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  KVOMsgCatalogParser::Entries entries;
  KVOMsgCatalogParser::Parse(text, "fuzz", entries);
  for (const auto& [key, value] : entries) {
    if (key.empty()) __builtin_trap();
    for (char c : key)
      if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) __builtin_trap();
  }
  return 0;
}
