#pragma once
// The scan services of a feature: its first operation adds the objects the feature's scan covers to the
// list (S_OK when it gives them).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIDruScanServices_METHODS(M) \
  M(HRESULT, GetScannedObjects, (KVOListValKVOBaseUnknown_var & objects), (objects), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruScanServices, KVOBaseUnknown)
