#pragma once
// Loads and unloads component libraries at run time. A library named N is the file libN.so, looked for in
// the folders of KVO_LIBRARY_PATH (colon-separated) and then in the build's library folder.
#include <string>
#include <vector>

class KVOLibraryManager {
 public:
  // True when loaded (now or before); on failure LastError() says why.
  static bool Load(const char* name);
  // Loads a library by its file path, under the name of its file (libN.so gives N).
  static bool LoadPath(const std::string& path);
  // True once the library has left the process. False, with LastError() saying why, when it was not
  // loaded or when closing it left it in the process: it then stays loaded, with its components.
  static bool Unload(const char* name);
  static void UnloadAll();
  static bool IsLoaded(const char* name);
  // An exported symbol of a loaded library, or null.
  static void* FindSymbol(const char* name, const char* symbol);
  static std::vector<std::string> Loaded();
  // Components made while the loaded libraries were loading (their load-time objects): they live
  // until their library goes, so a leak count leaves them out.
  static long ResidentCount();
  static const std::string& LastError();
  static std::vector<std::string> SearchPath();
  // The library name of a file path: "/x/libKVOHalvorn.so" gives "KVOHalvorn".
  static std::string NameOfPath(const std::string& path);
};
