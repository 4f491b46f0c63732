#pragma once
// A constraint's internal lookup: the element it constrains (or a null handle).
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOICstInternal_METHODS(M) \
  M(HRESULT, GetConstrainedElement, (KVOBaseUnknown_var & element, int mode), (element, mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICstInternal, KVOBaseUnknown)
