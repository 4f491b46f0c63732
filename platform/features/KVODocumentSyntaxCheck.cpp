/*
 * Keeps a stack of levels, one per open object or list, and checks each event of the parse against
 * the innermost. A key comes either as text, kept in the level's set of names, or as a number,
 * kept as a bit. The two records are not compared, so a given key must come by the same route each
 * time.
 */
#include "KVODocumentSyntaxCheck.h"

#include "KVODocumentReader.h"

bool KVODocumentSyntaxCheck::OnOpen(std::string& problem) {
  if (_depth >= static_cast<size_t>(KVODocumentReader::kMaxNesting)) {
    problem = "nesting deeper than " + std::to_string(KVODocumentReader::kMaxNesting) + " levels";
    return false;
  }
  // After a close _depth is below the size and the old level is cleared for reuse; one is added
  // only at a depth not reached before.
  if (_depth == _levels.size()) _levels.emplace_back();
  Level& level = _levels[_depth++];
  level.names.Clear();
  level.known = 0;
  return true;
}

void KVODocumentSyntaxCheck::OnClose() {
  if (_depth) --_depth;
}

bool KVODocumentSyntaxCheck::OnKey(const std::string& key, std::string& problem) {
  if (!OnText(key, problem)) return false;
  if (_depth && !_levels[_depth - 1].names.Insert(key)) return Twice(key, problem);
  return true;
}

bool KVODocumentSyntaxCheck::OnKnownKey(const std::string& key, unsigned number, std::string& problem) {
  if (!_depth) return true;
  unsigned long& known = _levels[_depth - 1].known;
  // Number 3 tests the bit 8: clear the first time, set the second, which is then refused.
  if (known & (1ul << number)) return Twice(key, problem);
  known |= 1ul << number;
  return true;
}

bool KVODocumentSyntaxCheck::Twice(const std::string& key, std::string& problem) {
  problem = "the key \"" + key + "\" is given twice in one object";
  return false;
}

bool KVODocumentSyntaxCheck::OnText(const std::string& text, std::string& problem) {
  if (text.find('\0') != std::string::npos) {
    problem = "a text holds a NUL character (\\u0000)";
    return false;
  }
  return true;
}
