#include "KVOCreateExternalObject.h"

#include "KVOForeignCommand.h"
#include "KVOLibraryManager.h"

namespace {
std::vector<KVOExternalObjectRecord>& Records() {
  static std::vector<KVOExternalObjectRecord> records;
  return records;
}

KVOBaseUnknown* Create(const char* className, const char* libraryName, void* data) {
  if (!className || !*className || !libraryName || !*libraryName) return nullptr;
  // A command is made with its creation reference, which the caller takes.
  if (KVOForeignCommand::IsSiblingLibrary(libraryName))
    return new KVOForeignCommand(libraryName, className, "");
  if (!KVOLibraryManager::Load(libraryName)) return nullptr;
  using Create = KVOCommand* (*)(void*);
  const std::string symbol = std::string("fctCreate") + className;
  auto create = reinterpret_cast<Create>(KVOLibraryManager::FindSymbol(libraryName, symbol.c_str()));
  return create ? create(data) : nullptr;
}
}  // namespace

KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data) {
  KVOBaseUnknown* object = Create(className, libraryName, data);
  Records().push_back({className ? className : "", libraryName ? libraryName : "", data, object});
  return object;
}

const std::vector<KVOExternalObjectRecord>& KVOGetExternalObjectRecords() {
  return Records();
}

void KVOClearExternalObjectRecords() {
  Records().clear();
}
