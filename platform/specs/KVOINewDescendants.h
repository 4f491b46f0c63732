#pragma once
// The features a feature holds in one of its list attributes, those of a type (as KVOIDescendants
// reads type names), in the list's order. "_FtrList" is the list the modeler keeps a feature's own
// features in, its children; E_FAIL for another name that is no feature-list attribute.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOINewDescendants_METHODS(M)                                                        \
  M(HRESULT, GetListedDescendants,                                                           \
    (const char* listName, const char* typeName, KVOListValKVOISpecObject_var& descendants), \
    (listName, typeName, descendants), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINewDescendants, KVOBaseUnknown)
