#pragma once
// Writes a document in the format KVODocumentReader reads.
#include <string>

#include "KVOTypes.h"

class KVODocument;

class KVODocumentWriter {
 public:
  static std::string WriteText(const KVODocument& document);
  // Replaces the target whole (KVORegularFile::Replace): a failure at any step leaves it as it was. A
  // document larger than the reader's limits is refused, since it could not be read back.
  static HRESULT WriteFile(const KVODocument& document, const std::string& path, std::string& error);
};
