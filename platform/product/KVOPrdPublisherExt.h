/*
 * Lists a product's publications and finds what one publishes by its alias.
 */
#pragma once
// What a product ("Product") publishes, by name.
#include "KVOIPrdObjectPublisher.h"
#include "KVOMfExtension.h"

class KVOPrdPublisherExt : public KVOIPrdObjectPublisher, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT ListPublicationNames(KVOListValKVOUnicodeString*& names, int& count) override;
  // E_FAIL with a null object when no publication bears the name.
  HRESULT GetPublishedObject(const KVOUnicodeString& name, KVOBaseUnknown_var& object) override;
};
