#pragma once
// A feature whose stored data is restored once its part is initialised; a platform error when the data
// cannot be restored.
#include "KVOInterface.h"

#define KVOIMfRestore_METHODS(M) M(HRESULT, Restore, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfRestore, KVOBaseUnknown)
