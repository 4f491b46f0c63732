/*
 * Appends in place and returns the string itself, so calls can be chained.
 */
#include "KVOString.h"

KVOString& KVOString::Append(const KVOString& other) {
  _text += other._text;
  return *this;
}
