/*
 * Holds one process-wide switch, off until it is set.
 */
#include "KVOVisBaseEnv.h"

namespace {
bool g_fastOpen = false;
}

bool KVOVisBaseEnv::IsFastOpenGA() {
  return g_fastOpen;
}

void KVOVisBaseEnv::SetFastOpenGA(bool on) {
  g_fastOpen = on;
}
