#pragma once
// The key of a feature's attribute: name, kind and element kind (KVOSpecAttrKind), quality and owner.
#include "KVOInterface.h"

class KVOISpecObject;

#define KVOISpecAttrKey_METHODS(M)  \
  M(const char*, GetName, (), (), ) \
  M(int, GetType, (), (), )         \
  M(int, GetListType, (), (), )     \
  M(int, GetQuality, (), (), )      \
  M(KVOISpecObject*, GetOwner, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecAttrKey, KVOBaseUnknown)
