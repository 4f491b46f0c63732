#include "KVOHostSession.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KVOBaseUnknown.h"
#include "KVODictionary.h"
#include "KVOLibraryManager.h"
#include "KVOMetaClass.h"


KVOHostSession::KVOHostSession(std::string libraryName) : _library(std::move(libraryName)) {}

KVOHostSession::~KVOHostSession() {
  if (_loaded) Unload();
}

bool KVOHostSession::Load() {
  _liveBefore = KVOBaseUnknown::LiveCount();
  if (!KVOLibraryManager::Load(_library.c_str())) {
    std::fprintf(stderr, "halvorn: cannot load %s: %s\n", _library.c_str(), KVOLibraryManager::LastError().c_str());
    return false;
  }
  _loaded = true;
  std::printf("Loaded %s\n", _library.c_str());
  return true;
}

void KVOHostSession::PrintRegistrations() const {
  const char* framework = "Halvorn";
  std::printf("Classes of framework %s:\n", framework);
  int classes = 0;
  for (KVOMetaClass* meta : KVOMetaClass::AllRegistered()) {
    if (std::strcmp(meta->GetFramework(), framework) != 0) continue;
    static const char* kinds[] = {"implementation", "data extension", "code extension", "other extension"};
    std::printf("  %-40s %s", meta->GetName(), kinds[static_cast<int>(meta->GetKind())]);
    for (const std::string& t : meta->GetExtendedTypes()) std::printf(" %s", t.c_str());
    std::printf("\n");
    ++classes;
  }
  std::printf("Bindings:\n");
  int bindings = 0;
  for (const KVOBinding* b : KVODictionary::AllBindings()) {
    KVOMetaClass* impl = KVOMetaClass::Find(b->implClass);
    if (!impl || std::strcmp(impl->GetFramework(), framework) != 0) continue;
    static const char* kinds[] = {"tie", "chained tie", "direct"};
    std::printf("  %-40s %-40s %s\n", b->interfaceName, b->implClass, kinds[static_cast<int>(b->kind)]);
    ++bindings;
  }
  std::printf("%d classes, %d bindings\n", classes, bindings);
}

bool KVOHostSession::Unload() {
  if (!_loaded) return true;
  // The platform's own process-wide components were there before the library came.
  long alive = KVOBaseUnknown::LiveCount() - _liveBefore;
  if (alive != 0) {
    std::fprintf(stderr, "halvorn: %ld component(s) still alive, %s stays loaded\n", alive, _library.c_str());
    return false;
  }
  _loaded = false;
  if (!KVOLibraryManager::Unload(_library.c_str())) {
    std::fprintf(stderr, "halvorn: cannot unload %s\n", _library.c_str());
    return false;
  }
  std::printf("Unloaded %s: all components released\n", _library.c_str());
  return true;
}
