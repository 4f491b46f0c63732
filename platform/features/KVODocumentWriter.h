#pragma once
// Writes a document in the format KVODocumentReader reads, straight from the model (KVODocumentText):
// no tree of the text is made.
#include <string>

#include "KVOTypes.h"

class KVODocument;

class KVODocumentWriter {
 public:
  // Throws std::exception for a document it cannot write: a text that is not UTF-8, a number that is
  // not finite.
  static std::string WriteText(const KVODocument& document);
  // Replaces the target whole (KVORegularFile::Replace), the text written as it is made, never held
  // whole: a failure at any step leaves the target as it was. A document larger than the reader's
  // limits is refused, since it could not be read back, and so is one WriteText cannot write.
  static HRESULT WriteFile(const KVODocument& document, const std::string& path, std::string& error);
};
