/*
 * Prints the error and its place, then aborts; null strings print as empty.
 */
#include "KVOFatalError.h"

#include <cstdio>
#include <cstdlib>

void KVOFatalError(const char* text, const char* file, int line) {
  std::fprintf(stderr, "FatalError: %s (%s:%d)\n", text ? text : "", file ? file : "", line);
  // Flushed explicitly because abort need not flush open streams.
  std::fflush(stderr);
  std::abort();
}
