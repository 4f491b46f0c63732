/*
 * Describes an attribute by the name and kinds copied when the key was made; values stay on the
 * feature, which looks them up by that name.
 */
#include "KVOSpecAttrKey.h"

KVO_IMPLEMENT_CLASS(KVOSpecAttrKey, Implementation, KVOBaseUnknown)

KVOSpecAttrKey::KVOSpecAttrKey(KVOISpecObject* owner, const std::string& name, int kind, int elementKind,
                               int quality)
    : _owner(owner), _name(name), _kind(kind), _elementKind(elementKind), _quality(quality) {}

KVOISpecObject* KVOSpecAttrKey::GetOwner() {
  if (_owner) _owner->AddRef();  // the caller's reference
  return _owner.get();
}
