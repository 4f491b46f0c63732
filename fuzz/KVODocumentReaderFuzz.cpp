// Feeds arbitrary bytes to the document reader: it must refuse or accept them without a crash, a hang
// or a leak, and an accepted document must write out and read back. Read in the product mode, with the
// containers it leaves unread read afterwards, an accepted document reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOMfLoadModeString.h"
#include "KVOSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  long live = KVOBaseUnknown::LiveCount();
  KVODocument* doc = nullptr;
  std::string error, written;
  if (FAILED(KVODocumentReader::ReadText(text, &doc, error))) {
    if (doc || error.empty()) __builtin_trap();
  } else {
    written = KVODocumentWriter::WriteText(*doc);
    KVODocument* again = nullptr;
    if (FAILED(KVODocumentReader::ReadText(written, &again, error))) __builtin_trap();
    again->Release();
  }
  KVODocument* lazy = nullptr;
  if (SUCCEEDED(KVODocumentReader::ReadText(text, &lazy, error, KVOMfLoadModeString::ProdMode))) {
    for (const std::string& container : std::vector<std::string>(lazy->GetUnread()))
      lazy->ReadUnread(container);
    if (doc && (lazy->IsPartlyRead() || KVODocumentWriter::WriteText(*lazy) != written)) __builtin_trap();
    lazy->Release();
  } else if (doc || lazy || error.empty()) {
    __builtin_trap();
  }
  if (doc) doc->Release();
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  // A refused or released document leaves no component behind.
  if (KVOBaseUnknown::LiveCount() != live) __builtin_trap();
  return 0;
}
