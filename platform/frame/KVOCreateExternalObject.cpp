#include "KVOCreateExternalObject.h"

#include <string>

#include "KVOForeignCommand.h"
#include "KVOLibraryManager.h"

KVOBaseUnknown* KVOCreateExternalObject(const char* className, const char* libraryName, void* data) {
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
