/*
 * Keeps one process-wide count, raised by each commit and never reset.
 */
#include "KVOFecAutoSaveCommit.h"

namespace {
int& Commits() {
  static int commits = 0;
  return commits;
}
}  // namespace

void KVOFecAutoSaveCommit() {
  ++Commits();
}

int KVOFecAutoSaveCommitCount() {
  return Commits();
}
