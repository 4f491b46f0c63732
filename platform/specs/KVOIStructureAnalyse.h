#pragma once
// The objects a feature is related to: its children, the features its attributes refer to and the
// features whose attributes refer to it, those answering the named interface or being a kind of the
// named class.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIStructureAnalyse_METHODS(M)                                                  \
  M(HRESULT, ListObjects, (const char* typeName, KVOListValKVOBaseUnknown_var& objects), \
    (typeName, objects), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStructureAnalyse, KVOBaseUnknown)
