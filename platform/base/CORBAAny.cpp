/*
 * Stores, reads and compares a tagged value, where _kind says which member counts. Both setters
 * clear first, so no text lingers behind a number or the reverse. Reading never converts: a stored
 * 5 is not given as text.
 */
#include "CORBAAny.h"

void CORBAAny::Clear() {
  _kind = Kind::Empty;
  _text = KVOUnicodeString();
  _number = 0;
}

CORBAAny& CORBAAny::operator<<=(const KVOUnicodeString& text) {
  Clear();
  _kind = Kind::Text;
  _text = text;
  return *this;
}

CORBAAny& CORBAAny::operator<<=(std::uint32_t number) {
  Clear();
  _kind = Kind::Number;
  _number = number;
  return *this;
}

bool CORBAAny::operator>>=(KVOUnicodeString& text) const {
  if (_kind != Kind::Text) return false;
  text = _text;
  return true;
}

bool CORBAAny::operator>>=(std::uint32_t& number) const {
  if (_kind != Kind::Number) return false;
  number = _number;
  return true;
}

bool operator==(const CORBAAny& a, const CORBAAny& b) {
  if (a._kind != b._kind) return false;
  if (a._kind == CORBAAny::Kind::Text) return a._text == b._text;
  // The kinds are equal by now, so two empty values match without a look at the number.
  return a._kind == CORBAAny::Kind::Empty || a._number == b._number;
}
