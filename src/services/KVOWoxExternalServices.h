#pragma once
// Services offered to other libraries. The decode-context mode tells the specification tree how to
// decode what is picked; it is 0 until set.
#include "KVOInterface.h"

class KVO_EXPORT KVOWoxExternalServices {
 public:
  static HRESULT SetDecodeContextMode(unsigned char mode);
  static HRESULT GetDecodeContextMode(unsigned char& mode);
};
