#pragma once
// The object modeler's named sessions, whose features may be active: the only one is "Default", and
// none of its features is active until it is activated.
#include <string>
#include <vector>

class Q9OmbSession {
 public:
  // Null for a name that is no session's.
  static Q9OmbSession* GetSession(const char* name);
  bool isFeatureActive(const char* feature) const;
  void SetFeatureActive(const char* feature, bool active);

 private:
  Q9OmbSession() = default;
  std::vector<std::string> _active;
};
