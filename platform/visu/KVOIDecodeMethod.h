#pragma once
// The element a pick on an object decodes to, given the caller's pick context (may be null): S_OK with
// the element and one reference for the caller, or a failure with a null element.
#include "KVOInterface.h"

#define KVOIDecodeMethod_METHODS(M) \
  M(HRESULT, DecodeElement, (KVOBaseUnknown * context, KVOBaseUnknown * *element), (context, element), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDecodeMethod, KVOBaseUnknown)
