#pragma once
// The compound container of every document: the document's own containers, by name (one its load mode
// left unread is read when asked for), and as its
// members those the document's layout puts in it.
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"

class KVODocCompoundContainer : public KVOICompoundContainer, public KVOIContainer {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown_var FindContainer(const char* name) override;
  HRESULT ListMembersHere(const char* interfaceName, KVOListValKVOBaseUnknown_var& members) override;
  KVOListPtrKVOBaseUnknown* ListMembers(const char* interfaceName) override;
  KVOString GetContainerName() const override { return "CompoundContainer"; }
};
