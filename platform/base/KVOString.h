/*
 * Wraps a std::string so that it can be built from a null pointer, which gives the empty text, and
 * can serve as a key in ordered and hashed containers.
 */
#pragma once
// Identifiers (class, interface, setting and catalog names): plain ASCII bytes, compared exactly.
#include <compare>
#include <functional>
#include <string>

class KVOString {
 public:
  KVOString() = default;
  KVOString(const char* text) : _text(text ? text : "") {}
  KVOString(const std::string& text) : _text(text) {}
  KVOString(std::string&& text) : _text(std::move(text)) {}

  const char* c_str() const { return _text.c_str(); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  const std::string& str() const { return _text; }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  bool IsEmpty() const { return _text.empty(); }

  KVOString& Append(const KVOString& other);
  KVOString& operator+=(const KVOString& other) { return Append(other); }

  friend bool operator==(const KVOString& a, const KVOString& b) { return a._text == b._text; }
  friend std::strong_ordering operator<=>(const KVOString& a, const KVOString& b) {
    // compare answers an int of which only the sign counts; comparing it with 0 turns it into an
    // ordering, so "a" against "b" gives less.
    return a._text.compare(b._text) <=> 0;
  }
  friend KVOString operator+(const KVOString& a, const KVOString& b) {
    // Works on a copy, so neither operand changes.
    KVOString r(a);
    return r.Append(b);
  }

 private:
  std::string _text;
};

// Hashes the same text that operator== compares, so equal strings hash alike, as unordered
// containers require.
template <>
struct std::hash<KVOString> {
  std::size_t operator()(const KVOString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
