#pragma once
// A feature whose activity (active or deactivated) is restored once its part is initialised; answers a
// result code.
#include "KVOInterface.h"

#define KVOIMfActivityRestore_METHODS(M) M(HRESULT, RestoreActivity, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfActivityRestore, KVOBaseUnknown)
