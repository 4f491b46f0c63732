#pragma once
// The platform's failure check: reports an unmet expectation with its source place and goes on.
#include <string>
#include <vector>

struct KVOCheckReport {
  std::string text;
  std::string file;
  int line = 0;
};

void KVOReportCheck(const char* text, const char* file, int line);
// Reports made so far in this process, oldest first; tests read and clear them.
std::vector<KVOCheckReport>& KVOCheckReports();

#define KVO_CHECK(expr) ((expr) ? (void)0 : KVOReportCheck("ExpressionCheck:" #expr, __FILE__, __LINE__))
#define KVO_CHECK_MSG(expr, msg) ((expr) ? (void)0 : KVOReportCheck(msg, __FILE__, __LINE__))
