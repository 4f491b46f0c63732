#pragma once
// The names met so far in one scope (the keys of an object, the attributes of a feature), to tell a
// name given twice. A scope holds a few names, so they are compared in place; beyond that they are
// hashed, so a scope of many names stays linear. Cleared, it keeps its room for the next scope.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class KVONameSet {
 public:
  void Clear();
  // False when the name was met already in this scope.
  bool Insert(std::string_view name);

 private:
  static constexpr size_t kFew = 16;
  std::vector<std::string> _few;  // the first _count hold this scope's names; the rest keep their room
  size_t _count = 0;
  std::unordered_set<std::string> _many;  // once more than kFew names are met, all of them
};
