#pragma once
// The types the knowledge language knows, by name. A type is held weakly: it is known while the catalog
// that declares it lives, so that each document's catalog may add the same names and the one still
// alive is found. The literal types are those of the parameters restored so far, by name.
#include <string>
#include <utility>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOICkeType.h"

class KVOCkeDictionary {
 public:
  // E_INVALIDARG for null or a type without a name; adding a type already held changes nothing.
  HRESULT AddType(KVOICkeType* type);
  // The first type of that name added that still lives; null when none.
  KVOICkeType_var FindType(const char* name) const;
  // E_INVALIDARG for an empty name.
  HRESULT AddLiteralType(const char* name);
  // A type or a literal type of that name.
  bool IsKnown(const char* name) const;

 private:
  std::vector<std::pair<std::string, KVOBaseUnknown_WR>> _types;
  std::vector<std::string> _literals;
};
