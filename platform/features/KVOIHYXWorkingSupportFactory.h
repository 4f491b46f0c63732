#pragma once
// The working supports of a part: its working-support set (the first "HYXWSupportSet" among its direct
// children; E_FAIL and null when it has none) and the supports that set holds, in model order. A part
// container answers those of its part.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIHYXWorkingSupportFactory_METHODS(M)                         \
  M(HRESULT, GetWorkingSupportSet, (KVOISpecObject_var & set), (set), ) \
  M(HRESULT, ListWorkingSupports, (KVOListValKVOBaseUnknown_var & supports), (supports), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXWorkingSupportFactory, KVOBaseUnknown)
