#include "KVOLibraryManager.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "KVOBaseUnknown.h"
#include "KVODictionary.h"
#include "KVOEnv.h"

#ifndef KVO_DEFAULT_LIBRARY_DIR
#define KVO_DEFAULT_LIBRARY_DIR "."
#endif

namespace {
struct LoadedLibrary {
  std::string name;
  std::string path;
  void* handle;
  long resident;  // components its loading made, which live until it is unloaded
};
std::vector<LoadedLibrary>& Libraries() {
  static auto* libs = new std::vector<LoadedLibrary>;
  return *libs;
}
std::string& Error() {
  static auto* error = new std::string;
  return *error;
}
}  // namespace

std::vector<std::string> KVOLibraryManager::SearchPath() {
  std::vector<std::string> dirs;
  if (const char* env = KVOGetEnv("KVO_LIBRARY_PATH")) {
    std::stringstream in(env);
    std::string dir;
    while (std::getline(in, dir, ':'))
      if (!dir.empty()) dirs.push_back(dir);
  }
  dirs.push_back(KVO_DEFAULT_LIBRARY_DIR);
  return dirs;
}

std::string KVOLibraryManager::NameOfPath(const std::string& path) {
  std::string file = std::filesystem::path(path).filename().string();
  if (file.rfind("lib", 0) == 0) file = file.substr(3);
  auto dot = file.find(".so");
  return dot == std::string::npos ? file : file.substr(0, dot);
}

bool KVOLibraryManager::IsLoaded(const char* name) {
  auto& libs = Libraries();
  return name &&
         std::any_of(libs.begin(), libs.end(), [&](const LoadedLibrary& l) { return l.name == name; });
}

void* KVOLibraryManager::FindSymbol(const char* name, const char* symbol) {
  if (!name || !symbol) return nullptr;
  for (const LoadedLibrary& l : Libraries())
    if (l.name == name) return dlsym(l.handle, symbol);
  return nullptr;
}

bool KVOLibraryManager::LoadPath(const std::string& path) {
  std::string name = NameOfPath(path);
  if (IsLoaded(name.c_str())) return true;
  long before = KVOBaseUnknown::LiveCount();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Error() = why ? why : ("cannot load " + path);
    return false;
  }
  Libraries().push_back({name, path, handle, KVOBaseUnknown::LiveCount() - before});
  return true;
}

bool KVOLibraryManager::Load(const char* name) {
  if (!name || !*name) {
    Error() = "no library name";
    return false;
  }
  if (IsLoaded(name)) return true;
  // Only a bare name is looked up: a path in a name must not pick what gets loaded.
  if (std::string(name).find('/') != std::string::npos) {
    Error() = std::string("not a library name: ") + name;
    return false;
  }
  std::string file = std::string("lib") + name + ".so";
  for (const std::string& dir : SearchPath()) {
    std::filesystem::path candidate = std::filesystem::path(dir) / file;
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) return LoadPath(candidate.string());
  }
  Error() = "library " + file + " not found in the library path";
  return false;
}

bool KVOLibraryManager::Unload(const char* name) {
  auto& libs = Libraries();
  auto it =
      std::find_if(libs.begin(), libs.end(), [&](const LoadedLibrary& l) { return name && l.name == name; });
  if (it == libs.end()) {
    Error() = std::string("not loaded: ") + (name ? name : "");
    return false;
  }
  // Out of the list while its statics are destroyed, so that nothing they do finds it loaded.
  LoadedLibrary library = *it;
  auto position = libs.erase(it);
  bool closed = dlclose(library.handle) == 0;
  if (!closed) {
    const char* why = dlerror();
    Error() = why ? why : ("cannot close " + library.path);
  }
  // A closed library may stay mapped (a thread's destructor or a unique symbol in it, another handle),
  // its statics alive: only a fresh look tells whether it left the process.
  if (void* still = dlopen(library.path.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
    library.handle = still;
    libs.insert(position, library);
    if (closed) Error() = library.path + " stays in the process after it was closed";
    return false;
  }
  KVODictionary::ReloadFiles();
  return closed;
}

void KVOLibraryManager::UnloadAll() {
  // Each once, the last loaded first: one that stays would be met again for ever.
  std::vector<std::string> names = Loaded();
  for (auto it = names.rbegin(); it != names.rend(); ++it) Unload(it->c_str());
}

long KVOLibraryManager::ResidentCount() {
  long count = 0;
  for (const auto& l : Libraries()) count += l.resident;
  return count;
}

std::vector<std::string> KVOLibraryManager::Loaded() {
  std::vector<std::string> names;
  for (const auto& l : Libraries()) names.push_back(l.name);
  return names;
}

const std::string& KVOLibraryManager::LastError() {
  return Error();
}
