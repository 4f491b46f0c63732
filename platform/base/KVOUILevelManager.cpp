/*
 * Holds one atomic flag per level in a table that Switches() fills with the defaults on first use.
 * Queries and changes check the range first: a value outside it, LevelCount included, reads as off
 * and is ignored when set.
 */
#include "KVOUILevelManager.h"

#include <atomic>

namespace {
constexpr int kCount = static_cast<int>(KVOUILevelManager::Level::LevelCount);

bool IsOnByDefault(int level) {
  return level == static_cast<int>(KVOUILevelManager::Level::IRD_NEWPART_PANEL);
}

std::atomic<bool>* Switches() {
  static std::atomic<bool>* switches = [] {
    static std::atomic<bool> made[kCount];
    for (int i = 0; i < kCount; ++i) made[i].store(IsOnByDefault(i));
    return made;
  }();
  return switches;
}

bool Valid(KVOUILevelManager::Level level) {
  return static_cast<int>(level) >= 0 && static_cast<int>(level) < kCount;
}
}  // namespace

bool KVOUILevelManager::IsActive(Level level) {
  return Valid(level) && Switches()[static_cast<int>(level)].load();
}

void KVOUILevelManager::SetActive(Level level, bool active) {
  if (Valid(level)) Switches()[static_cast<int>(level)].store(active);
}

void KVOUILevelManager::Reset() {
  // Flags are restored one by one, so a concurrent reader may see some already reset and others
  // not.
  for (int i = 0; i < kCount; ++i) Switches()[i].store(IsOnByDefault(i));
}
