/*
 * Declares the object's late type on construction, falling back to KVOBaseUnknown's
 * meta-description when the declaration gives null.
 */
#include "KVOObject.h"

#include "KVOCheck.h"

KVOObject::KVOObject(const char* name, const char* baseType)
    : _type(KVOMetaClass::DeclareLateType(name, baseType)) {
  KVO_CHECK_MSG(_type != nullptr, "named object of an undeclarable type");
  if (!_type) _type = KVOBaseUnknown::MetaObject();
}
