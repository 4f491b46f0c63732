// Feeds arbitrary bytes to the cached graphic stream reader: it must refuse them or accept them without
// a crash, a hang or a leak; an accepted stream writes out to the very same bytes, and once released
// leaves no component behind.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "KVOPvgHeader.h"
#include "KVOReadPvgWithHeader.h"
#include "KVORep.h"
#include "KVOWritePvgWithHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  long live = KVOBaseUnknown::LiveCount();
  KVOPvgHeader* header = nullptr;
  KVORep* root = KVOReadPvgWithHeader(data, size, &header);
  if (!root) {
    if (header) __builtin_trap();
  } else {
    std::vector<unsigned char> bytes;
    if (!header || FAILED(KVOWritePvgWithHeader(root, *header, bytes)) ||
        bytes != std::vector<unsigned char>(data, data + size))
      __builtin_trap();
    root->Release();
    header->Release();
  }
  if (KVOBaseUnknown::LiveCount() != live) __builtin_trap();
  return 0;
}
