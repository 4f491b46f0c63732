#pragma once
// Marker: the object is a source of modeler warnings (KVOGofWarning), which
// KVOGofGlobalDispatcher sends to the object's listeners.
#include "KVOInterface.h"

#define KVOIDruGlobalDispatcher_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruGlobalDispatcher, KVOBaseUnknown)
