#pragma once
// A container of a document: features, geometry or B-Rep objects, by name.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

#define KVOIContainer_METHODS(M)                                                                  \
  M(HRESULT, ListMembersHere, (const char* interfaceName, KVOListValKVOBaseUnknown_var& members), \
    (interfaceName, members), )                                                                   \
  M(KVOString, GetContainerName, (), (), const)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIContainer, KVOBaseUnknown)
