#include "KVOKind.h"

#include "KVODictionary.h"
#include "KVOMetaClass.h"

const KVOMetaClass* KVOKind::GetMeta() const {
  // Every registration and unregistration moves the generation: a class that went is never answered.
  if (_generation != KVODictionary::Generation()) {
    _meta = KVOMetaClass::Find(_name);
    _generation = KVODictionary::Generation();
  }
  return _meta;
}
