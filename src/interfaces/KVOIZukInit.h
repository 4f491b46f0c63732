#pragma once
// The part's subscriptions, made once when its document is initialised; answers 0.
#include "KVOInterface.h"

#define KVOIZukInit_METHODS(M) M(HRESULT, Init, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZukInit, KVOBaseUnknown)
