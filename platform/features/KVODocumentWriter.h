#pragma once
// Writes a document in the format KVODocumentReader reads.
#include <string>

#include "KVOTypes.h"

class KVODocument;

class KVODocumentWriter {
 public:
  static std::string WriteText(const KVODocument& document);
  // Writes a temporary file in the target's folder, then renames it over the target: a failure at any
  // step leaves the target as it was and removes the temporary file.
  static HRESULT WriteFile(const KVODocument& document, const std::string& path, std::string& error);
};
