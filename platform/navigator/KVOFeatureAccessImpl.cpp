/*
 * Links a feature to its parent and builds its path by asking the parent first, so nested accesses
 * list themselves from the top down.
 */
#include "KVOFeatureAccessImpl.h"

#include "KVOPathElement.h"
#include "KVOQueryByName.h"

KVOFeatureAccessImpl::KVOFeatureAccessImpl(KVOBaseUnknown* feature, KVOBaseUnknown* brepObject,
                                           KVOBaseUnknown* parent)
    : KVOObject("KVOFeatureAccessImpl"), _feature(feature), _brep(brepObject), _parent(parent) {}

KVOBaseUnknown_var KVOFeatureAccessImpl::GetBRepObject(const char* interfaceName) {
  // A null name, or an interface the B-Rep object does not answer, gives a null handle.
  return _brep && interfaceName && KVOAnswersInterface(_brep.get(), interfaceName) ? _brep : NULL_var;
}

KVOPathElement* KVOFeatureAccessImpl::GetPath() {
  KVOIPathAccess_var above(_parent.get());
  KVOPathElement* path = above ? above->GetPath() : nullptr;  // its reference goes to the caller
  if (path) path->AddChildElement(static_cast<KVOObject*>(this));
  return path;
}
