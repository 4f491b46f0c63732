#pragma once
// The interactive update of an object, with progress and stop points, as other libraries ask for it;
// report nonzero shows what the update left in error.
#include "KVOInterface.h"

#define KVOIUpdateUI_METHODS(M) M(HRESULT, Update, (int report), (report), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUpdateUI, KVOBaseUnknown)
