#pragma once
// Which space an editor shows: the visible one (state 0) or the hidden one, where what was hidden is
// shown (state 1). Swapping goes from one to the other.
#include "KVOInterface.h"

#define KVOIHideShow_METHODS(M)             \
  M(void, SwapSpace, (), (), )              \
  M(void, SetSpace, (int state), (state), ) \
  M(int, GetSpaceState, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHideShow, KVOBaseUnknown)
