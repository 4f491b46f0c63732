#pragma once
// A hybrid body's icon: the body's own once hybrid bodies are the full ones.
#include "KVOIIcon.h"

class KVO_EXPORT KVOHybridBodyIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
