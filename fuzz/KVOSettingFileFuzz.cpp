// Feeds arbitrary bytes to the settings file reader: it must read them without a crash, a hang or a
// leak, and the values it reads must write out and read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KVOSettingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  KVOSettingFile::Values values, again;
  KVOSettingFile::Parse(text, "fuzz", values);
  KVOSettingFile::Parse(KVOSettingFile::Format("fuzz", values), "fuzz", again);
  if (values != again) __builtin_trap();
  return 0;
}
