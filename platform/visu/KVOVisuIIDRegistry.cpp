/*
 * Keeps one static list of identifier and query pairs, searched in order; registering an
 * identifier again replaces its earlier entry.
 */
#include "KVOVisuIIDRegistry.h"

#include <vector>

namespace {
struct Entry {
  IID iid;
  KVOVisuIIDRegistry::Query query;
};
// Built on first use, so a registrar that is a static object elsewhere can register during
// start-up.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

void KVOVisuIIDRegistry::Register(const IID& iid, Query query) {
  Unregister(iid);
  Entries().push_back({iid, query});
}

void KVOVisuIIDRegistry::Unregister(const IID& iid) {
  auto& e = Entries();
  for (auto it = e.begin(); it != e.end(); ++it)
    if (it->iid == iid) {
      e.erase(it);
      return;
    }
}

KVOIVisu* KVOVisuIIDRegistry::QueryVisu(KVOBaseUnknown* object, const IID& iid) {
  if (!object) return nullptr;
  for (const Entry& e : Entries())
    if (e.iid == iid) return e.query(object);
  return nullptr;
}
