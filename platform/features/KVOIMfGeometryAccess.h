#pragma once
// The cells of a result. Raises a KVOError when the feature's last update failed.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIMfGeometryAccess_METHODS(M) \
  M(HRESULT, GetCells, (KVOListValKVOBaseUnknown_var & cells), (cells), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfGeometryAccess, KVOBaseUnknown)
