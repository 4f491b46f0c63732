#pragma once
// The feature modeler's register of the answers its checks give, so that whoever asks later reads the
// last one. Each registration answers the code it registered.
#include "KVOTypes.h"

class KVOGofErrors {
 public:
  static HRESULT RegisterCode(HRESULT code);
  // A check that could not run (a missing path or reference): registered and answered as E_FAIL.
  static HRESULT RegisterFailure();
  // The last code registered, S_OK before any.
  static HRESULT GetLastCode();
};
