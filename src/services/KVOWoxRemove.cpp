/*
 * Holds the removed child's implementation by a counted handle, and a clone takes its own
 * reference to it.
 */
#include "KVOWoxRemove.h"

KVO_IMPLEMENT_CLASS(KVOWoxRemove, Implementation, KVOModify)

KVOWoxRemove::KVOWoxRemove(KVOBaseUnknown* father, KVOBaseUnknown* child)
    : KVOModify(KVOWoxImplOf(father), IID_KVOBaseUnknown, 1), _child(KVOWoxImplOf(child)) {}

KVOWoxRemove* KVOWoxRemove::Clone() const {
  return new KVOWoxRemove(GetObject(), _child);
}
