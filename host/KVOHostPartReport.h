#pragma once
// The host's part report.
//
//   int KVOHostRunPartReport(const char* fileOrNull, const char* saveToOrNull);
//
// Opens the document at fileOrNull (a ".KVOPart" or ".KVOShape" file), or builds the built-in sample
// part when it is null; prints the part's features as a tree (depth, name, late type, activity, update
// state); updates the part and prints each feature the update computed, in order, the update's error on
// the error stream if it failed; saves the document to saveToOrNull when given. Output goes to stdout,
// problems to stderr. Exit code: 0 on success, 1 when the file cannot be read (the reader's error is
// printed), 2 when the update fails, 3 when the save fails. The overload with streams serves tests.
#include <iosfwd>

int KVOHostRunPartReport(const char* fileOrNull, const char* saveToOrNull);
int KVOHostRunPartReport(const char* fileOrNull, const char* saveToOrNull, std::ostream& out,
                         std::ostream& err);
