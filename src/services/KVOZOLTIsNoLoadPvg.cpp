/*
 * Answers from a function-local static switch, constructed when first asked.
 */
#include "KVOZOLTIsNoLoadPvg.h"

#include "KVOEnvSwitch.h"

bool KVOZOLTIsNoLoadPvg() {
  static KVOEnvSwitch noLoad("NO_LOAD_PVG");
  return noLoad.IsSet();
}
