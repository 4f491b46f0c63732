#pragma once
// A container of a document: features, geometry or B-Rep objects, by name. ListMembers answers the
// members that answer the named interface as a new list of raw pointers, each with one reference: the
// caller releases each and deletes the list.
#include "KVOInterface.h"
#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

#define KVOIContainer_METHODS(M)                                                                  \
  M(HRESULT, ListMembersHere, (const char* interfaceName, KVOListValKVOBaseUnknown_var& members), \
    (interfaceName, members), )                                                                   \
  M(KVOListPtrKVOBaseUnknown*, ListMembers, (const char* interfaceName), (interfaceName), )       \
  M(KVOString, GetContainerName, (), (), const)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIContainer, KVOBaseUnknown)
