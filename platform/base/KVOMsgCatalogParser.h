#pragma once
// Reads the entries of a message catalog's text:
//   // comment
//   Key = "text with /p1 and /p2";
// with \" \n \t \\ escapes, adjacent texts joined, and comments /* */ anywhere blanks may stand. A
// malformed entry is skipped (and traced): reading resumes after its line or its ';', whichever comes
// first, though never inside a comment or a text the entry held.
#include <cstddef>
#include <string>
#include <unordered_map>

class KVOMsgCatalogParser {
 public:
  using Entries = std::unordered_map<std::string, std::string>;
  // Larger catalog files are not read.
  static constexpr std::size_t kMaxBytes = 16u << 20;

  // Adds the entries of text to entries; a key given twice keeps its last text. origin names the text
  // in traces.
  static void Parse(const std::string& text, const std::string& origin, Entries& entries);

 private:
  KVOMsgCatalogParser(const std::string& text, const std::string& origin) : _s(text), _origin(origin) {}
  void Parse(Entries& out);
  void SkipBlanks();
  // The first line end an entry passed, where reading resumes when the entry is bad.
  void PassLineEnd(std::size_t at);
  bool ReadEntry(std::string& key, std::string& value);
  bool ReadQuoted(std::string& value);

  const std::string& _s;
  const std::string& _origin;
  std::size_t _i = 0;
  std::size_t _lineEnd = std::string::npos;
};
