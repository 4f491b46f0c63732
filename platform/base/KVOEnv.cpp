/*
 * Answers reads of environment variables from a table of overrides first and the process
 * environment second. Overrides, handed-out texts and the first-read cache share one state under
 * one lock. The cache is separate from the overrides: setting or clearing an override leaves it as
 * it was, and only KVOResetEnvCache empties it and moves the generation on.
 */
#include "KVOEnv.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#ifndef KVO_DEFAULT_RESOURCE_DIR
#define KVO_DEFAULT_RESOURCE_DIR "resources"
#endif

namespace {
struct Overrides {
  std::mutex lock;
  std::unordered_map<std::string, std::optional<std::string>> values;
  // Texts handed out stay valid after their override changes: callers may hold them.
  std::unordered_set<std::string> interned;
  // What KVOGetEnvOnce read first, per name (nullopt: undefined then).
  std::unordered_map<std::string, std::optional<std::string>> once;
};

Overrides& State() {
  // Allocated once and not deleted, so the lock and the interned texts still exist while other
  // statics are destroyed at exit.
  static auto* state = new Overrides;
  return *state;
}
}  // namespace

const char* KVOGetEnv(const char* name) {
  if (!name || !*name) return nullptr;
  Overrides& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.values.find(name);
  if (it == s.values.end()) return std::getenv(name);
  // An override without a value hides the process environment, unlike a missing entry, which falls
  // through to getenv.
  if (!it->second) return nullptr;
  return s.interned.insert(*it->second).first->c_str();
}

int KVOGetEnvValue(const char* name, char** value) {
  const char* text = KVOGetEnv(name);
  if (value) *value = text ? strdup(text) : nullptr;
  return text ? 0 : 1;
}

const char* KVOGetEnvOnce(const char* name) {
  if (!name || !*name) return nullptr;
  Overrides& s = State();
  {
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.once.find(name);
    if (it != s.once.end()) return it->second ? s.interned.insert(*it->second).first->c_str() : nullptr;
  }
  // The lock is released before this call because KVOGetEnv takes the same non-recursive mutex.
  const char* value = KVOGetEnv(name);
  std::lock_guard<std::mutex> guard(s.lock);
  s.once[name] = value ? std::optional<std::string>(value) : std::nullopt;
  return value;
}

namespace {
std::atomic<unsigned> g_generation{1};
}

void KVOResetEnvCache() {
  Overrides& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  // The interned texts stay, so pointers handed out before the reset remain valid.
  s.once.clear();
  // 0 stays free for "never read".
  if (g_generation.fetch_add(1) + 1 == 0) g_generation.store(1);
}

unsigned KVOGetEnvCacheGeneration() {
  return g_generation.load();
}

void KVOSetEnvOverride(const char* name, const char* value) {
  if (!name || !*name) return;
  Overrides& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.values[name] = value ? std::optional<std::string>(value) : std::nullopt;
}

void KVORemoveEnvOverride(const char* name) {
  if (!name) return;
  Overrides& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.values.erase(name);
}

void KVOClearEnvOverrides() {
  Overrides& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.values.clear();
}

bool KVODevelopmentStage() {
  return KVOGetEnv("KVO_DEVELOPMENT_STAGE") != nullptr;
}

std::string KVOGetResourceDir() {
  const char* dir = KVOGetEnv("KVO_RESOURCE_DIR");
  // An empty value counts as undefined here.
  return dir && *dir ? dir : KVO_DEFAULT_RESOURCE_DIR;
}
