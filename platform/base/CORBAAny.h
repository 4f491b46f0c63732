#pragma once
// A value of one of the few types that cross the interactive interfaces: nothing, a text or a uint32.
#include <cstdint>

#include "KVOUnicodeString.h"

class CORBAAny {
 public:
  CORBAAny() = default;
  explicit CORBAAny(const KVOUnicodeString& text) : _kind(Kind::Text), _text(text) {}
  explicit CORBAAny(std::uint32_t number) : _kind(Kind::Number), _number(number) {}

  bool IsEmpty() const { return _kind == Kind::Empty; }
  void Clear();

  CORBAAny& operator<<=(const KVOUnicodeString& text);
  CORBAAny& operator<<=(std::uint32_t number);
  // False, with the target untouched, when the value is of another type or there is none.
  bool operator>>=(KVOUnicodeString& text) const;
  bool operator>>=(std::uint32_t& number) const;

  friend bool operator==(const CORBAAny& a, const CORBAAny& b);

 private:
  // Plain members: GCC 12 warns falsely on copies of a variant holding a string under the sanitizers.
  enum class Kind { Empty, Text, Number };
  Kind _kind = Kind::Empty;
  KVOUnicodeString _text;
  std::uint32_t _number = 0;
};
