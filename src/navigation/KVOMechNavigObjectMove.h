#pragma once
// Moves among the children of a feature through the tree, by position in the parent: the moved child
// takes the target's place, right after it when it moves down, right before it when it moves up, and
// the parent is updated once through the update driver.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOMechNavigObjectMove : public KVOBaseUnknown {
 public:
  // 0 when both positions lie in the list and name an object; E_INVALIDARG otherwise.
  HRESULT CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& children);
  // Also brings the list up to date. E_FAIL, nothing changed, when the parent cannot place either child.
  HRESULT MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& children);

 protected:
  // Updates the element once through the update driver.
  static void UpdateElement(KVOBaseUnknown* element);
};
