/*
 * Keeps the object exactly as given, where KVOWoxModify would go to its implementation first.
 */
#include "KVOWoxModifyNow.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyNow, Implementation, KVOModify)

KVOWoxModifyNow::KVOWoxModifyNow(const KVOBaseUnknown* object)
    : KVOModify(const_cast<KVOBaseUnknown*>(object), IID_KVOBaseUnknown, 1) {}

KVOWoxModifyNow* KVOWoxModifyNow::Clone() const {
  return new KVOWoxModifyNow(GetObject());
}
