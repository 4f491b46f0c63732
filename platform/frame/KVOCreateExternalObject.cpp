/*
 * Creates an object from a class name and a library name and logs each request. Create answers
 * sibling libraries with a KVOForeignCommand; for others it loads the library, looks up the
 * creation function and calls it with the caller's data. A null result comes with a reason in the
 * text argument, which the shorter overload discards.
 */
#include "KVOCreateExternalObject.h"

#include "KVOForeignCommand.h"
#include "KVOLibraryManager.h"

namespace {
std::vector<KVOExternalObjectRecord>& Records() {
  static std::vector<KVOExternalObjectRecord> records;
  return records;
}

KVOBaseUnknown* Create(const char* className, const char* libraryName, void* data, std::string& why) {
  if (!className || !*className || !libraryName || !*libraryName) {
    why = "no class or no library named";
    return nullptr;
  }
  // A command is made with its creation reference, which the caller takes.
  if (KVOForeignCommand::IsSiblingLibrary(libraryName))
    return new KVOForeignCommand(libraryName, className, data);
  // The library must be loaded before its symbol is looked up; a failure stops here with the
  // loader's own message.
  if (!KVOLibraryManager::Load(libraryName)) {
    why = std::string("library ") + libraryName + " cannot be loaded: " + KVOLibraryManager::LastError();
    return nullptr;
  }
  using Create = KVOCommand* (*)(void*);
  // For a class named Foo the symbol looked up is fctCreateFoo.
  const std::string symbol = std::string("fctCreate") + className;
  auto create = reinterpret_cast<Create>(KVOLibraryManager::FindSymbol(libraryName, symbol.c_str()));
  if (!create) {
    why = symbol + " is not in " + libraryName;
    return nullptr;
  }
  KVOBaseUnknown* object = create(data);
  if (!object) why = symbol + " made nothing";
  return object;
}
}  // namespace

KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data) {
  std::string why;
  return KVOCreateExternalObject(className, libraryName, data, why);
}

KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data,
                                        std::string& why) {
  why.clear();
  KVOBaseUnknown* object = Create(className, libraryName, data, why);
  // Failures are logged too, with a null object, and null names become empty texts.
  Records().push_back({className ? className : "", libraryName ? libraryName : "", data, object});
  return object;
}

const std::vector<KVOExternalObjectRecord>& KVOGetExternalObjectRecords() {
  return Records();
}

void KVOClearExternalObjectRecords() {
  Records().clear();
}
