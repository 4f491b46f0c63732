#pragma once
// A mechanical feature's icon: "I_" and the name of its type.
#include "KVOIIcon.h"

class KVO_EXPORT KVOQXIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
