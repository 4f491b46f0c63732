#pragma once
// What a viewer knows of a pick while it decodes it: the element the pick lands on as a candidate.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOIPickContext_METHODS(M) M(HRESULT, GetCandidate, (KVOBaseUnknown_var & candidate), (candidate), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPickContext, KVOBaseUnknown)
