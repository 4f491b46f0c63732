#include "KVOZOLTIsNoLoadPvg.h"

#include "KVOEnv.h"

bool KVOZOLTIsNoLoadPvg() {
  static const bool noLoad = KVOGetEnvValue("NO_LOAD_PVG", nullptr) == 0;
  return noLoad;
}
