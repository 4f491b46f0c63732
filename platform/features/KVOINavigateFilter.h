#pragma once
// Whether an object is shown under the navigation object that lists it (true) or left out (false).
#include "KVOInterface.h"

#define KVOINavigateFilter_METHODS(M) M(bool, IsShownUnder, (KVOBaseUnknown * navigating), (navigating), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigateFilter, KVOBaseUnknown)
