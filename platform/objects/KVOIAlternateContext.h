#pragma once
// The object modeler's question to a container for the context that stands in for it elsewhere (the
// object and the context it is asked about, and the interface wanted): the answer, with one reference
// for the caller, or null.
#include "KVOInterface.h"

#define KVOIAlternateContext_METHODS(M)                                             \
  M(KVOBaseUnknown*, GetAlternateContext,                                           \
    (KVOBaseUnknown * object, KVOBaseUnknown * context, const char* interfaceName), \
    (object, context, interfaceName), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIAlternateContext, KVOBaseUnknown)
