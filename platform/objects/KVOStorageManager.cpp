/*
 * Keeps the load mode in one process-wide variable that starts at 0.
 */
#include "KVOStorageManager.h"

namespace {
int g_loadMode = 0;
}  // namespace

int KVOStorageManager::GetLoadMode() {
  return g_loadMode;
}

void KVOStorageManager::SetLoadMode(int mode) {
  g_loadMode = mode;
}
