#pragma once
// Marker: a B-Rep feature standing for several cells.
#include "KVOInterface.h"

#define KVOIMfSuperBRep_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfSuperBRep, KVOBaseUnknown)
