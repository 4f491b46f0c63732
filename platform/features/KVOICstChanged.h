#pragma once
// A constrained element telling its constraints that it changed: whether one of them waits for an
// update, and the change itself (the cause may be null), which puts every constraint on the element
// out of date.
#include "KVOInterface.h"

#define KVOICstChanged_METHODS(M) \
  M(int, IsChanged, (), (), )     \
  M(HRESULT, Changed, (KVOBaseUnknown * cause), (cause), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICstChanged, KVOBaseUnknown)
