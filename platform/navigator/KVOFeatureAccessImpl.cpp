#include "KVOFeatureAccessImpl.h"

#include "KVOQueryByName.h"

KVOFeatureAccessImpl::KVOFeatureAccessImpl(KVOBaseUnknown* feature, KVOBaseUnknown* brepObject,
                                           KVOBaseUnknown* parent)
    : KVOObject("KVOFeatureAccessImpl"), _feature(feature), _brep(brepObject), _parent(parent) {}

KVOBaseUnknown_var KVOFeatureAccessImpl::GetBRepObject(const char* interfaceName) {
  return _brep && interfaceName && KVOAnswersInterface(_brep.get(), interfaceName) ? _brep : NULL_var;
}
