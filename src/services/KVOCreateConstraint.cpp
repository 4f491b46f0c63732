/*
 * Builds and copies the modification for a new constraint; a clone follows the same child through
 * its own weak reference.
 */
#include "KVOCreateConstraint.h"

KVO_IMPLEMENT_CLASS(KVOCreateConstraint, Implementation, KVOModify)

KVOCreateConstraint::KVOCreateConstraint(KVOBaseUnknown* object, KVOBaseUnknown* child)
    : KVOModify(object, IID_KVOBaseUnknown, 1), _child(KVOWoxImplOf(child)) {}

KVOCreateConstraint* KVOCreateConstraint::Clone() const {
  return new KVOCreateConstraint(GetObject(), GetChild());
}
