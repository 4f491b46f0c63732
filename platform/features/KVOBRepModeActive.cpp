/*
 * Forwards to the level manager's switch and keeps no state here.
 */
#include "KVOBRepModeActive.h"

#include "KVOUILevelManager.h"

int KVOBRepModeActive() {
  return KVOUILevelManager::BRepModePart();
}
