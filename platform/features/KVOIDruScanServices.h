#pragma once
// Marker: the feature offers scan services.
#include "KVOInterface.h"

#define KVOIDruScanServices_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruScanServices, KVOBaseUnknown)
