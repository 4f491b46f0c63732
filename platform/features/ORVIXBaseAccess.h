#pragma once
// The automation object of a feature, named in journal records.
#include "KVOInterface.h"

#define ORVIXBaseAccess_METHODS(M) M(KVOBaseUnknown_var, GetSpecObject, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, ORVIXBaseAccess, KVOBaseUnknown)
