#pragma once
// The identifier of a document: the document while it lives, held weakly, and the file it is bound to
// (its canonical path; empty for a document without a file), which outlives it.
#include <string>

#include "KVOBaseUnknown_WR.h"

class KVODocId : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVODocId(KVOBaseUnknown* document, std::string file) : _document(document), _file(std::move(file)) {}

  // Null once the document is gone.
  KVOBaseUnknown_var GetDocument() const { return _document.Get(); }
  const std::string& GetFile() const { return _file; }

 private:
  KVOBaseUnknown_WR _document;
  std::string _file;
};
