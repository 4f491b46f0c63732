#pragma once
// The icon of the part and of its container: the last one the document's icon providers give for it,
// else "I_Part".
#include "KVOIIcon.h"

class KVO_EXPORT PartIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
