/*
 * Refreshes the cached lookup; a null result is cached too.
 */
#include "KVOKind.h"

#include "KVOMetaClass.h"

const KVOMetaClass* KVOKind::LookUp() const {
  _meta = KVOMetaClass::Find(_name);
  _generation = KVODictionary::Generation();
  return _meta;
}
