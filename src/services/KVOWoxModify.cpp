/*
 * Builds refreshes on an object's implementation and lets them be copied and compared by value.
 */
#include "KVOWoxModify.h"

KVO_IMPLEMENT_CLASS(KVOWoxModify, Implementation, KVOModify)

KVOWoxModify::KVOWoxModify(const KVOBaseUnknown* object)
    : KVOModify(KVOWoxImplOf(object), IID_KVOBaseUnknown, 1) {}

KVOWoxModify* KVOWoxModify::Clone() const {
  return new KVOWoxModify(GetObject());
}

// Data added by a derived class is not compared: two children refreshes that differ only by
// children type are equal.
int KVOWoxModify::operator==(const KVOWoxModify& other) const {
  return GetMetaObject() == other.GetMetaObject() && GetObject() == other.GetObject() &&
                 GetInterfaceIID() == other.GetInterfaceIID()
             ? 1
             : 0;
}
