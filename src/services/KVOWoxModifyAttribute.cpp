/*
 * Gives the children refresh a class of its own, which equality tells apart; a clone keeps the
 * object and the children type.
 */
#include "KVOWoxModifyAttribute.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyAttribute, Implementation, KVOWoxModifyChildren)

KVOWoxModifyAttribute::KVOWoxModifyAttribute(const KVOBaseUnknown* object, KVOWoxChildrenType type)
    : KVOWoxModifyChildren(object, type) {}

KVOWoxModifyAttribute* KVOWoxModifyAttribute::Clone() const {
  return new KVOWoxModifyAttribute(GetObject(), GetChildrenType());
}
