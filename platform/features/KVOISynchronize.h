#pragma once
// A link to what lies outside the part (an imported element). Its state: 0 in step with its source,
// 1 behind it, 2 its source is missing. Synchronize brings a link that is behind into step, and the
// feature then computes again; a link whose source is missing fails (E_FAIL), keeps an update error
// and is reported in its part's synchronisation failures.
#include "KVOInterface.h"

#define KVOISynchronize_METHODS(M)                             \
  M(HRESULT, GetSynchronizationState, (int& state), (state), ) \
  M(HRESULT, Synchronize, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISynchronize, KVOBaseUnknown)
