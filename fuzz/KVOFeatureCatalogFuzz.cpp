// Feeds arbitrary bytes to the feature catalog reader, against the standard catalogs: it must refuse
// them with a reason or accept them without a crash, a hang or a leak, and what it accepts must be
// declarable (each base known or declared before).
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "KVOFeatureCatalog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string error;
  if (!KVOFeatureCatalog::LoadStandard(error)) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  KVOFeatureCatalog::Entries entries;
  std::string error;
  if (!KVOFeatureCatalog::Check(text, "fuzz", entries, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::set<std::string> declared;
  for (const auto& [name, base] : entries) {
    if (name.empty() || !declared.insert(name).second) __builtin_trap();
    if (!base.empty() && !declared.count(base) && !KVOFeatureCatalog::IsKnown(base.c_str())) __builtin_trap();
  }
  return 0;
}
