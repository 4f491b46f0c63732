#pragma once
// The customisation of a view: its display name and its visualisation interface.
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIMfViewCusto_METHODS(M)                                \
  M(HRESULT, GetDisplayName, (KVOUnicodeString & name), (name), ) \
  M(HRESULT, GetVisuIID, (IID & iid), (iid), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfViewCusto, KVOBaseUnknown)
