/*
 * Passes the father to the base notification and keeps the child itself, and clones from these two
 * stored objects.
 */
#include "KVOWoxAppend.h"

KVO_IMPLEMENT_CLASS(KVOWoxAppend, Implementation, KVOModify)

KVOWoxAppend::KVOWoxAppend(KVOBaseUnknown* father, KVOBaseUnknown* child)
    : KVOModify(KVOWoxImplOf(father), IID_KVOBaseUnknown, 1), _child(KVOWoxImplOf(child)) {}

KVOWoxAppend* KVOWoxAppend::Clone() const {
  return new KVOWoxAppend(GetObject(), _child);
}
