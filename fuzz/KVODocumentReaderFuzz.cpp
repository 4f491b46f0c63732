// Feeds arbitrary bytes to the document reader: it must refuse or accept them without a crash, a hang
// or a leak, and an accepted document must write out and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "KVOBaseUnknown.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  long live = KVOBaseUnknown::LiveCount();
  KVODocument* doc = nullptr;
  std::string error;
  if (FAILED(KVODocumentReader::ReadText(text, &doc, error))) {
    if (doc || error.empty()) __builtin_trap();
  } else {
    KVODocument* again = nullptr;
    if (FAILED(KVODocumentReader::ReadText(KVODocumentWriter::WriteText(*doc), &again, error)))
      __builtin_trap();
    again->Release();
    doc->Release();
  }
  // A refused or released document leaves no component behind.
  if (KVOBaseUnknown::LiveCount() != live) __builtin_trap();
  return 0;
}
