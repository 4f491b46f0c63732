/*
 * Fixes the children type in the constructor, so that a clone has to be given the object alone.
 */
#include "KVOWoxModifyTemporaryColor.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyTemporaryColor, Implementation, KVOWoxModifyAttribute)

KVOWoxModifyTemporaryColor::KVOWoxModifyTemporaryColor(const KVOBaseUnknown* object)
    : KVOWoxModifyAttribute(object, KVOWoxChildrenType0) {}

KVOWoxModifyTemporaryColor* KVOWoxModifyTemporaryColor::Clone() const {
  return new KVOWoxModifyTemporaryColor(GetObject());
}
