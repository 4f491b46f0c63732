/*
 * Captures the calling thread's stack and writes one numbered line per frame, leaving out its own.
 */
#include "KVOStackTrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <ostream>

int KVOStackTrace::Print(std::ostream& out) {
  void* frames[kMaxFrames + 1];
  // The first frame is this function's own.
  const int count = backtrace(frames, kMaxFrames + 1);
  char** names = backtrace_symbols(frames, count);
  for (int i = 1; i < count; ++i) out << "  #" << i - 1 << " " << (names ? names[i] : "?") << "\n";
  // The names and their array are one allocation, so a single free releases them; a null is
  // harmless.
  std::free(names);
  return count > 0 ? count - 1 : 0;
}
