#pragma once
// The compound container of every document: the document's own containers, by name (one its load mode
// left unread is read when asked for), as its members those the document's layout puts in it, and the
// factory of the containers the document lacks (KVODocument::CreateContainer).
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOIFactoryOfContainers.h"

class KVODocCompoundContainer : public KVOICompoundContainer,
                                public KVOIContainer,
                                public KVOIFactoryOfContainers {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown_var FindContainer(const char* name) override;
  HRESULT ListMembersHere(const char* interfaceName, KVOListValKVOBaseUnknown_var& members) override;
  KVOListPtrKVOBaseUnknown* ListMembers(const char* interfaceName) override;
  KVOString GetContainerName() const override { return "CompoundContainer"; }
  KVOBaseUnknown* Create(const char* type, const char* interfaceName, const char* baseType) override;
};
