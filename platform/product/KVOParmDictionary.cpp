/*
 * Compares two knowledge types through their metaclasses, giving false for null names.
 */
#include "KVOParmDictionary.h"

#include "KVOMetaClass.h"

KVOCke::Boolean KVOParmDictionary::IsaSortOf(const char* type, const char* of) {
  KVOMetaClass* meta = type ? KVOMetaClass::Find(type) : nullptr;
  return meta && of && meta->IsAKindOf(of) ? KVOCke::True : KVOCke::False;
}
