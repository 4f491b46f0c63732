#pragma once
// What a document asks of its JSON beyond the grammar, checked while the text is parsed so that
// nothing that breaks it is ever built: nesting of at most KVODocumentReader::kMaxNesting objects and
// lists, no text (a value or a key) holding a NUL character, which every reader of a name would cut
// short, and no key twice in one object, where one of the two would silently win. Each call gives one
// event of the parse, in the order of the text; false means the text breaks a rule, named in problem.
#include <string>
#include <vector>

#include "KVONameSet.h"

class KVODocumentSyntaxCheck {
 public:
  // An object or a list begins.
  bool OnOpen(std::string& problem);
  void OnClose();
  bool OnKey(const std::string& key, std::string& problem);
  // A key the reader knows for this kind of object, by its number there (below 32): such a key holds
  // no NUL, and is told from the others it knows without comparing texts.
  bool OnKnownKey(const std::string& key, unsigned number, std::string& problem);
  bool OnText(const std::string& text, std::string& problem);

 private:
  static bool Twice(const std::string& key, std::string& problem);
  // The keys met so far in each open object, the innermost at _depth - 1; lists keep none. The
  // levels closed keep their room for the next object at that depth.
  struct Level {
    KVONameSet names;
    unsigned long known = 0;  // a bit per known key
  };
  std::vector<Level> _levels;
  size_t _depth = 0;
};
