#include "KVODeliveryTarget.h"

#include "KVOIVisu.h"

namespace {
// The innermost target alive; targets live on the stack of who delivers.
KVODeliveryTarget*& Innermost() {
  static KVODeliveryTarget* innermost = nullptr;
  return innermost;
}
}  // namespace

KVODeliveryTarget::KVODeliveryTarget(KVOBaseUnknown* object, const IID& iid, KVOIVisu* visu)
    : _identity(object && visu ? object->GetImpl(0) : nullptr), _iid(iid), _visu(visu), _outer(Innermost()) {
  if (_visu) _visu->AddRef();  // the target's own, for as long as it lives
  Innermost() = this;
}

KVODeliveryTarget::~KVODeliveryTarget() {
  Innermost() = _outer;
  if (_visu) _visu->Release();
}

KVOIVisu* KVODeliveryTarget::Find(KVOBaseUnknown* object, const IID& iid) {
  if (!object || !Innermost()) return nullptr;
  KVOBaseUnknown* identity = object->GetImpl(0);
  for (KVODeliveryTarget* t = Innermost(); t; t = t->_outer)
    if (t->_identity == identity && t->_iid == iid) {
      t->_visu->AddRef();
      return t->_visu;
    }
  return nullptr;
}
