/*
 * Builds and copies a modification whose only data beside the object is an integer mode, kept
 * unchanged in clones.
 */
#include "KVOAppendToolConstraint.h"

KVO_IMPLEMENT_CLASS(KVOAppendToolConstraint, Implementation, KVOModify)

KVOAppendToolConstraint::KVOAppendToolConstraint(KVOBaseUnknown* object, int mode)
    : KVOModify(object, IID_KVOBaseUnknown, 1), _mode(mode) {}

KVOAppendToolConstraint* KVOAppendToolConstraint::Clone() const {
  return new KVOAppendToolConstraint(GetObject(), _mode);
}
