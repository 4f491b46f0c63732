#pragma once
// The B-Rep container's factory of access objects. Prepare gets it ready for a part about to be shown;
// answers a result code.
#include "KVOInterface.h"

#define KVOIBRepAccessFactory_METHODS(M) M(HRESULT, Prepare, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBRepAccessFactory, KVOBaseUnknown)
