#pragma once
// User-visible text, held as UTF-8. Positions and lengths count characters (code points), not bytes.
#include <compare>
#include <functional>
#include <string>

#include "KVOString.h"

class KVOUnicodeString {
 public:
  enum StripMode { StripLeading = 1, StripTrailing = 2, StripBoth = 3 };

  KVOUnicodeString() = default;
  KVOUnicodeString(const char* utf8) : _text(utf8 ? utf8 : "") {}
  KVOUnicodeString(const std::string& utf8) : _text(utf8) {}
  KVOUnicodeString(std::string&& utf8) : _text(std::move(utf8)) {}
  explicit KVOUnicodeString(const KVOString& id) : _text(id.str()) {}

  bool IsEmpty() const { return _text.empty(); }
  int GetLengthInChar() const;
  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  std::string ConvertToChar() const { return _text; }
  const char* CastToCharPtr() const { return _text.c_str(); }
  const std::string& str() const { return _text; }

  KVOUnicodeString& BuildFromNum(int value);
  // -1, 0 or 1, by code point order.
  int Compare(const KVOUnicodeString& other) const;

  KVOUnicodeString& Append(const KVOUnicodeString& other);
  KVOUnicodeString& operator+=(const KVOUnicodeString& other) { return Append(other); }
  // Positions beyond the end insert at the end.
  KVOUnicodeString& Insert(int position, const KVOUnicodeString& text);

  // The characters [start, start + length), cut at the end of the text; a negative length runs to the end.
  KVOUnicodeString SubString(int start, int length = -1) const;
  // Character position of the first occurrence at or after from, or -1.
  int SearchSubString(const KVOUnicodeString& text, int from = 0) const;
  // Returns the number of replacements; an empty pattern replaces nothing.
  int ReplaceAll(const KVOUnicodeString& oldText, const KVOUnicodeString& newText);
  // Blanks are spaces, tabs, carriage returns and newlines.
  KVOUnicodeString& Strip(StripMode mode = StripBoth);

  friend bool operator==(const KVOUnicodeString& a, const KVOUnicodeString& b) { return a._text == b._text; }
  friend std::strong_ordering operator<=>(const KVOUnicodeString& a, const KVOUnicodeString& b) {
    return a.Compare(b) <=> 0;
  }
  friend KVOUnicodeString operator+(const KVOUnicodeString& a, const KVOUnicodeString& b) {
    KVOUnicodeString r(a);
    return r.Append(b);
  }

 private:
  // Byte offset of a character position, clamped to the text.
  std::size_t ByteOffset(int position) const;
  int CharPosition(std::size_t byteOffset) const;

  std::string _text;
};

template <>
struct std::hash<KVOUnicodeString> {
  std::size_t operator()(const KVOUnicodeString& s) const noexcept {
    return std::hash<std::string>()(s.str());
  }
};
