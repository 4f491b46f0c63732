#pragma once
// An object of the specification tree that is not a feature: the object it hangs under.
#include "KVOInterface.h"

#define KVOIAscendant_METHODS(M) M(KVOBaseUnknown_var, GetParent, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIAscendant, KVOBaseUnknown)
