#pragma once
// A sketch's icon. Its name is fixed: a new one is accepted and ignored.
#include "KVOIIcon.h"

class KVO_EXPORT KVOSketchIcon : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name);
  HRESULT SetIconName(const KVOUnicodeString&) { return S_OK; }
};
