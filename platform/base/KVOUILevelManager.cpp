#include "KVOUILevelManager.h"

#include <atomic>

namespace {
std::atomic<bool>* Switches() {
  static std::atomic<bool> switches[KVOUILevelManager::LevelCount] = {};
  return switches;
}

bool Valid(KVOUILevelManager::Level level) {
  return level >= 0 && level < KVOUILevelManager::LevelCount;
}
}  // namespace

bool KVOUILevelManager::IsActive(Level level) {
  return Valid(level) && Switches()[level].load();
}

void KVOUILevelManager::SetActive(Level level, bool active) {
  if (Valid(level)) Switches()[level].store(active);
}

void KVOUILevelManager::Reset() {
  for (int i = 0; i < LevelCount; ++i) Switches()[i].store(false);
}
