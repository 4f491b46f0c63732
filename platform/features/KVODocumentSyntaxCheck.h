#pragma once
// What a document asks of its JSON beyond the grammar, checked while the text is parsed so that
// nothing that breaks it is ever built: nesting of at most KVODocumentReader::kMaxNesting objects and
// lists, no text (a value or a key) holding a NUL character, which every reader of a name would cut
// short, and no key twice in one object, where one of the two would silently win. Each call gives one
// event of the parse, in the order of the text; false means the text breaks a rule, named in problem.
#include <string>
#include <unordered_set>
#include <vector>

class KVODocumentSyntaxCheck {
 public:
  // An object or a list begins.
  bool OnOpen(std::string& problem);
  void OnClose();
  bool OnKey(const std::string& key, std::string& problem);
  bool OnText(const std::string& text, std::string& problem);

 private:
  // The keys met so far in each open object; lists keep an empty set.
  std::vector<std::unordered_set<std::string>> _open;
};
