#pragma once
// Special shapes (surfaces with a solid behaviour): S_OK for yes, E_FAIL for no.
#include "KVOInterface.h"

#define KVOIMf3DBehavior2_METHODS(M) M(HRESULT, IsASpecialShape, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMf3DBehavior2, KVOBaseUnknown)
