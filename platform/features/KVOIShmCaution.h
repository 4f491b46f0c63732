#pragma once
// What a sheet-metal part keeps out of its bodies' lists: the acceptance test answers 0 for its
// sheet-metal root ("SHM_NewRoot"), which the part shows in a place of its own, and 1 otherwise.
#include "KVOInterface.h"

#define KVOIShmCaution_METHODS(M) M(int, IsAccepted, (KVOBaseUnknown * child), (child), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIShmCaution, KVOBaseUnknown)
