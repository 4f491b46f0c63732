#pragma once
// A problem met while a document was read or saved: a key of a message catalog with its parameters
// (the first names the document) and whole-number marks that tell the kind of problem. Marks
// accumulate; each is kept once. It is an error like the others: made with new, it holds the one
// reference its receiver flushes.
#include <string>
#include <vector>

#include "KVOError.h"

class KVOSaveLoadError : public KVOError {
  KVO_DECLARE_CLASS
 public:
  // The kind is the modeler's and kept (1: an error).
  KVOSaveLoadError(int kind, const char* key, const char* catalog);

  // Up to nine parameters, /P1 to /P9 of the message.
  void SetNLSParameters(int count, const KVOUnicodeString* parameters);
  void SetMark(int mark);
  // In increasing order.
  const std::vector<int>& GetMarks() const { return _marks; }
  int GetKind() const { return _kind; }
  const std::string& GetKey() const { return _key; }
  const std::string& GetCatalog() const { return _catalog; }
  // The catalog's text with the parameters; when the catalog lacks the key, the key and the parameters.
  KVOUnicodeString GetMessageText(int withParameters = 1) const override;

 private:
  int _kind;
  std::string _key, _catalog;
  std::vector<KVOUnicodeString> _parameters;
  std::vector<int> _marks;
};
