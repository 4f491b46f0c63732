#pragma once
// A tool aggregated by a feature: op 1 the tool or null; op 2 a new list of the aggregated
// features (S_OK when given; the caller deletes it).
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIMfAgregatedTool_METHODS(M)              \
  M(KVOISpecObject_var, GetAgregatedTool, (), (), ) \
  M(HRESULT, GetAgregatedFeatures, (KVOListValKVOISpecObject_var * *features), (features), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfAgregatedTool, KVOBaseUnknown)
