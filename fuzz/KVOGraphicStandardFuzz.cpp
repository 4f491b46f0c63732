// Feeds arbitrary bytes to the graphic standard reader: it must refuse them with a reason or accept them
// without a crash, a hang or a leak, and leave no component behind once the standard is released.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KVOGraphicStandard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  long live = KVOBaseUnknown::LiveCount();
  KVOGraphicStandard* standard = nullptr;
  std::string error;
  if (FAILED(KVOGraphicStandard::Parse(text, "fuzz", &standard, error))) {
    if (standard || error.empty()) __builtin_trap();
  } else {
    if (!standard) __builtin_trap();
    standard->Release();
  }
  if (KVOBaseUnknown::LiveCount() != live) __builtin_trap();
  return 0;
}
