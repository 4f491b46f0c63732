#pragma once
// A geometrical set's icon, linear for an ordered set; E_FAIL, the name untouched, for what is no set.
#include "KVOIIcon.h"

class KVO_EXPORT HYXToolIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
