#pragma once
// What a publication of a product ("PrdPublication") answers.
#include "KVOIPrdPublication.h"
#include "KVOMfExtension.h"
#include "ORVIXPublication.h"

class KVOPrdPublicationExt : public KVOIPrdPublication, public ORVIXPublication, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOUnicodeString GetName() override;
  // E_FAIL (null) when nothing is published.
  HRESULT GetPublishedObject(KVOBaseUnknown_var& published) override;
};
