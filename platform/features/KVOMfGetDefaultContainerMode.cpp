/*
 * Keeps one process-wide mode in a function-local static that getter and setter share.
 */
#include "KVOMfGetDefaultContainerMode.h"

namespace {
int& Mode() {
  static int mode = 0;
  return mode;
}
}  // namespace

int KVOMfGetDefaultContainerMode() {
  return Mode();
}

void KVOMfSetDefaultContainerMode(int mode) {
  Mode() = mode;
}
