#pragma once
// Marker: an element imported from another document.
#include "KVOInterface.h"

#define KVOIMechanicalImportInternal_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalImportInternal, KVOBaseUnknown)
