#include "KVOStructureStamp.h"

namespace {
// One for the process: fathers and parents may run across models and documents.
unsigned g_stamp = 1;
}  // namespace

unsigned KVOStructureStamp::Current() {
  return g_stamp;
}

void KVOStructureStamp::Advance() {
  ++g_stamp;
}
