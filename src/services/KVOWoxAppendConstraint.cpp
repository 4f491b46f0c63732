/*
 * Passes the object to the base notification and adds no data, so that object is all a clone
 * needs.
 */
#include "KVOWoxAppendConstraint.h"

KVO_IMPLEMENT_CLASS(KVOWoxAppendConstraint, Implementation, KVOModify)

KVOWoxAppendConstraint::KVOWoxAppendConstraint(const KVOBaseUnknown* object)
    : KVOModify(KVOWoxImplOf(object), IID_KVOBaseUnknown, 1) {}

KVOWoxAppendConstraint* KVOWoxAppendConstraint::Clone() const {
  return new KVOWoxAppendConstraint(GetObject());
}
