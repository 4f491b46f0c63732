/*
 * Differs from the children refresh by its class alone; a clone keeps both the object and the
 * children type.
 */
#include "KVOWoxModifySolid.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifySolid, Implementation, KVOWoxModifyChildren)

KVOWoxModifySolid::KVOWoxModifySolid(const KVOBaseUnknown* object, KVOWoxChildrenType type)
    : KVOWoxModifyChildren(object, type) {}

KVOWoxModifySolid* KVOWoxModifySolid::Clone() const {
  return new KVOWoxModifySolid(GetObject(), GetChildrenType());
}
