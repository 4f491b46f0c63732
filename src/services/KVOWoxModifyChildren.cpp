/*
 * Adds a children type to the refresh; a clone takes the type as it stands, after any
 * SetChildrenType.
 */
#include "KVOWoxModifyChildren.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyChildren, Implementation, KVOWoxModify)

KVOWoxModifyChildren::KVOWoxModifyChildren(const KVOBaseUnknown* object, KVOWoxChildrenType type)
    : KVOWoxModify(object), _childrenType(type) {}

KVOWoxModifyChildren* KVOWoxModifyChildren::Clone() const {
  return new KVOWoxModifyChildren(GetObject(), _childrenType);
}
