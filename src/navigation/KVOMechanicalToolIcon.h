#pragma once
// A solid body's icon: the old kind of body while hybrid bodies are the full ones.
#include "KVOIIcon.h"

class KVO_EXPORT KVOMechanicalToolIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
