#pragma once
// Buffering of a part's model events; the program implements it on the part.
#include "KVOInterface.h"

#define KVOIWoxPartModelEventManagement_METHODS(M) \
  M(HRESULT, FlushPendingEvents, (), (), )         \
  M(HRESULT, SetBufferingMode, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxPartModelEventManagement, KVOBaseUnknown)
