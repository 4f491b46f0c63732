#pragma once
// An element imported from another document. GetSource answers what it was imported from (the feature
// its attribute "Source" designates), null when that is not known.
#include "KVOInterface.h"

#define KVOIMechanicalImportInternal_METHODS(M) M(KVOBaseUnknown_var, GetSource, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalImportInternal, KVOBaseUnknown)
