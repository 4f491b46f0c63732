#pragma once
// The script's command of another library: a library of the host's own (KVOHostAcquire), built on the
// system's library as other applications' libraries are, whose command acquires with a part agent.
#include <ostream>

class KVOHostScript;

class KVOHostAcquireActions {
 public:
  static constexpr const char* Library = "KVOHostAcquire";
  static void Add(KVOHostScript& script, std::ostream& out);
};
