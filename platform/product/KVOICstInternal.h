#pragma once
// A constraint's internal lookup: the element it constrains (or a null handle), and its type
// (KVOIUsrCstType; E_FAIL and null for what is no constraint).
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOICstInternal_METHODS(M)                                                               \
  M(HRESULT, GetConstrainedElement, (KVOBaseUnknown_var & element, int mode), (element, mode), ) \
  M(HRESULT, GetCstType, (KVOBaseUnknown_var & type), (type), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICstInternal, KVOBaseUnknown)
