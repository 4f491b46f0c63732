#pragma once
// The icon of an element taken from a result (a face, an edge, a vertex).
#include "KVOIIcon.h"

class KVO_EXPORT KVOSubGeoIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
