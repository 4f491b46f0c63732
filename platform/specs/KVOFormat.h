#pragma once
// Clipboard formats by name. A format lives for the process once bound; binding a name again answers
// the format bound first and keeps its description, so modules that each bind what they use at load
// cannot undo one another.
#include <string>
#include <utility>

#include "KVOListPtr.h"
#include "KVOTypes.h"

class KVOFormat {
 public:
  KVOFormat(const KVOFormat&) = delete;
  KVOFormat& operator=(const KVOFormat&) = delete;

  // Opens the session's table of formats; formats bound before stay. Answers S_OK.
  static HRESULT OpenSession();
  // Null when no format of that name is bound.
  static const KVOFormat* GetRegisteredFormat(const char* name);

  const std::string& GetName() const { return _name; }
  const std::string& GetDescription() const { return _description; }

 private:
  friend const KVOFormat* SpecBindNativeFormat(const char* name, const char* description);
  KVOFormat(std::string name, std::string description)
      : _name(std::move(name)), _description(std::move(description)) {}
  std::string _name;
  std::string _description;
};

using KVOListPtrKVOFormat = KVOListPtr<const KVOFormat>;

// Binds a native format of the specification modeler; null for a null or empty name.
const KVOFormat* SpecBindNativeFormat(const char* name, const char* description = nullptr);
// Binds a native format of the object modeler, without description; the same rules as above.
const KVOFormat* ORVIXBindNativeFormat(const char* name);
