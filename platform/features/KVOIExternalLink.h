#pragma once
// A feature linked to what lies outside its part, as the tree shows it: its state, as KVOISynchronize
// gives it (0 in step, 1 behind its source, 2 its source missing).
#include "KVOInterface.h"

#define KVOIExternalLink_METHODS(M) M(int, GetState, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIExternalLink, KVOBaseUnknown)
