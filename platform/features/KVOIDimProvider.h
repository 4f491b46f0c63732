#pragma once
// What gives a container's dimensions to the annotations. Refresh brings them in step with the
// container's features; answers a result code.
#include "KVOInterface.h"

#define KVOIDimProvider_METHODS(M) M(HRESULT, Refresh, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDimProvider, KVOBaseUnknown)
