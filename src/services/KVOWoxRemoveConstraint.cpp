/*
 * Names the object the constraint was under and not the constraint, so a clone needs nothing else.
 */
#include "KVOWoxRemoveConstraint.h"

KVO_IMPLEMENT_CLASS(KVOWoxRemoveConstraint, Implementation, KVOModify)

KVOWoxRemoveConstraint::KVOWoxRemoveConstraint(const KVOBaseUnknown* object)
    : KVOModify(KVOWoxImplOf(object), IID_KVOBaseUnknown, 1) {}

KVOWoxRemoveConstraint* KVOWoxRemoveConstraint::Clone() const {
  return new KVOWoxRemoveConstraint(GetObject());
}
