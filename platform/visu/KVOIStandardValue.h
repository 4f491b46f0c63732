#pragma once
// A graphic standard: named sets of entries ("Point", "Line", ...), each holding vis-property values
// per property type, as a document answers it.
#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"

#define KVOIStandardValue_METHODS(M)                                           \
  M(HRESULT, GetStandardValue,                                                 \
    (const char* standardName, const char* entryName, KVOVisPropertyType type, \
     KVOVisPropertiesValues& values),                                          \
    (standardName, entryName, type, values), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStandardValue, KVOBaseUnknown)
