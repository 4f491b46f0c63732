/*
 * Records each failed check in a process-wide list and prints it to stderr, accepting a null text
 * or file.
 */
#include "KVOCheck.h"

#include <cstdio>

std::vector<KVOCheckReport>& KVOCheckReports() {
  static std::vector<KVOCheckReport> reports;
  return reports;
}

void KVOReportCheck(const char* text, const char* file, int line) {
  KVOCheckReports().push_back({text ? text : "", file ? file : "", line});
  std::fprintf(stderr, "%s (%s:%d)\n", text ? text : "", file ? file : "?", line);
}
