#pragma once
// The frame's stand-in: a session loads the system's library, and will own the application, its
// documents and the idle loop that runs a session script.
#include <string>
#include <vector>

class KVOHostSession {
 public:
  explicit KVOHostSession(std::string libraryName = "KVOHalvorn");
  ~KVOHostSession();

  // Loads the library and prints what it registered; false (with a message on stderr) on failure.
  bool Load();
  void PrintRegistrations() const;
  // Unloads the library; false when components made through it are still alive.
  bool Unload();

 private:
  std::string _library;
  bool _loaded = false;
  long _liveBefore = 0;
};
