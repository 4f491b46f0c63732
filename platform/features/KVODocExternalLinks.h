#pragma once
// The links of every document: its features that answer KVOISynchronize, in model order.
#include "KVOIExternalLinks.h"

class KVODocExternalLinks : public KVOIExternalLinks {
  KVO_DECLARE_CLASS
 public:
  HRESULT ListLinks(KVOListValKVOBaseUnknown_var& links) override;
};
