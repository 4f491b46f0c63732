#pragma once
// A tree element: the navigation instance it shows (no reference added).
#include "KVOInterface.h"

class KVONavigInstance;

#define KVOINavigElement_METHODS(M) M(KVONavigInstance*, GetNavigInstance, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigElement, KVOBaseUnknown)
