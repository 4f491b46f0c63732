#pragma once
// Moves among the children of a geometrical set, a hybrid body or an ordered set through the tree. In an
// ordered set the feature modeler decides: a check asks its reorder object for the targets it
// authorises, and the move that follows goes through the object that check prepared; a move without one
// moves nothing. In any other set the move is by position. The set is updated after every move.
#include <memory>

#include "KVOGofReorderObject.h"
#include "KVOMechNavigObjectMove.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOMechToolNavigObjectMove : public KVOMechNavigObjectMove {
  KVO_DECLARE_CLASS
 public:
  KVOMechToolNavigObjectMove();
  ~KVOMechToolNavigObjectMove() override;

  // The message is not used.
  HRESULT CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& children, KVOUnicodeString& message);
  // A move onto the child's own place moves nothing and answers 0, as its check does.
  HRESULT MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& children);
  HRESULT CheckDrop(const KVOListValKVOBaseUnknown_var&) { return E_FAIL; }
  HRESULT Drop(const KVOListValKVOBaseUnknown_var&, int) { return E_FAIL; }

 private:
  bool IsOrdered();

  // Prepared by a successful check in an ordered set, until the next move.
  std::unique_ptr<KVOGofReorderObject> _reorder;
};
