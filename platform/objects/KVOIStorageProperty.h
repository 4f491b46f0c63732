#pragma once
// The descriptor of a document: its property sets by name, kept with the document. GetPropertySet
// answers the set of that name with one reference, an object answering KVOIProperty whose properties
// are the set's; a set the document does not hold yet is made empty. E_INVALIDARG, *set null, for a
// name that is null or empty.
#include "KVOInterface.h"

#define KVOIStorageProperty_METHODS(M) \
  M(HRESULT, GetPropertySet, (const char* name, KVOBaseUnknown*& set), (name, set), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStorageProperty, KVOBaseUnknown)
