/*
 * Keeps a switch's text until the cache generation moves; the initial 0 matches no generation, so
 * the first ask reads.
 */
#include "KVOEnvSwitch.h"

#include "KVOEnv.h"

const char* KVOEnvSwitch::Value() {
  const unsigned generation = KVOGetEnvCacheGeneration();
  if (generation != _generation) {
    _value = KVOGetEnvOnce(_name);
    _generation = generation;
  }
  return _value;
}
