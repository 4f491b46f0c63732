#pragma once
// Moves among the children of a tree node, answered by the father's object. Positions are 1-based in
// the children as the tree shows them; the moved child is at from and takes the place of the one at to.
// CheckMove may append the reason of a refusal to message; MoveChild moves and brings the list up to
// date. The last two operations take dropped objects; the navigator does not call them.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

#define KVOINavigateObjectMove_METHODS(M)                                                                   \
  M(HRESULT, CheckMove,                                                                                     \
    (int from, int to, KVOListValKVOBaseUnknown_var& children, KVOUnicodeString& message),                  \
    (from, to, children, message), )                                                                        \
  M(HRESULT, MoveChild, (int from, int to, KVOListValKVOBaseUnknown_var& children), (from, to, children), ) \
  M(HRESULT, CheckDrop, (const KVOListValKVOBaseUnknown_var& dropped), (dropped), )                         \
  M(HRESULT, Drop, (const KVOListValKVOBaseUnknown_var& dropped, int position), (dropped, position), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigateObjectMove, KVOBaseUnknown)
