#pragma once
// Moves among the part's children through the tree. The parameter, relation and reaction sets and the
// part's reference planes stay where they are: a move of one, or onto one, is refused, and the refusal
// names the object ("<alias> cannot be reordered"). A move is checked again before it is done, so a
// caller that skips the check moves nothing it may not.
#include "KVOMechNavigObjectMove.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOMechPartNavigObjectMove : public KVOMechNavigObjectMove {
  KVO_DECLARE_CLASS
 public:
  // Appends the refusal to the message, which it does not clear.
  HRESULT CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& children, KVOUnicodeString& message);
  HRESULT MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& children);
  HRESULT CheckDrop(const KVOListValKVOBaseUnknown_var&) { return E_FAIL; }
  HRESULT Drop(const KVOListValKVOBaseUnknown_var&, int) { return E_FAIL; }
};
