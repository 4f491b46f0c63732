#pragma once
// The view in which a feature is shown in the current window.
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOZukViewServices {
 public:
  // The part's view when it stores one; else the envelope's own view of the current window's
  // visualisation. E_FAIL, with MfDefault3DView, when neither tells.
  static HRESULT GetViewContextInCurrentWindow(const KVOISpecObject* feature, KVOUnicodeString& view);
};
