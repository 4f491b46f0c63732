#pragma once
// A 3D geometrical element's icon: "I_" and the name of its type.
#include "KVOIIcon.h"

class KVO_EXPORT GeomElem3DIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
