#pragma once
// The path of an object: a new path the caller releases, or null.
#include "KVOInterface.h"

class KVOPathElement;

#define KVOIPathAccess_METHODS(M) M(KVOPathElement*, GetPath, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPathAccess, KVOBaseUnknown)
