/*
 * Keeps one process-wide session, made on first request, and its list of active feature names.
 */
#include "Q9OmbSession.h"

#include <algorithm>
#include <cstring>

Q9OmbSession* Q9OmbSession::GetSession(const char* name) {
  static Q9OmbSession session;
  return name && !std::strcmp(name, "Default") ? &session : nullptr;
}

bool Q9OmbSession::isFeatureActive(const char* feature) const {
  return feature && std::find(_active.begin(), _active.end(), feature) != _active.end();
}

void Q9OmbSession::SetFeatureActive(const char* feature, bool active) {
  if (!feature) return;
  // Erasing first keeps a name in the list at most once, even when it is activated twice.
  std::erase(_active, feature);
  if (active) _active.emplace_back(feature);
}
