#pragma once
// The objects a feature is related to: its children, the features its attributes refer to and the
// features whose attributes refer to it, those answering the named interface or being a kind of the
// named class. Its inputs are the features its referenced attributes designate, in the order of its
// attributes, each once.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIStructureAnalyse_METHODS(M)                                                  \
  M(HRESULT, ListObjects, (const char* typeName, KVOListValKVOBaseUnknown_var& objects), \
    (typeName, objects), )                                                               \
  M(HRESULT, ListInputs, (const char* typeName, KVOListValKVOBaseUnknown_var& inputs), (typeName, inputs), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStructureAnalyse, KVOBaseUnknown)
