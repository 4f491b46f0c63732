#pragma once
// A connector: what it connects to (E_FAIL and null when nothing) and its type text.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIConnector_METHODS(M)                                   \
  M(HRESULT, GetTarget, (KVOBaseUnknown_var & target), (target), ) \
  M(KVOString, GetConnectorType, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIConnector, KVOBaseUnknown)
