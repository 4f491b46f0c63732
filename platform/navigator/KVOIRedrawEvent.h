#pragma once
// Asks the specification tree to redraw the nodes of an object (its texts and children).
#include "KVOInterface.h"

#define KVOIRedrawEvent_METHODS(M) M(void, Redraw, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIRedrawEvent, KVOBaseUnknown)
