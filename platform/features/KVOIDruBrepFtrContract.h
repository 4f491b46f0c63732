#pragma once
// What a featurization of B-Rep elements must keep of the elements it replaces.
#include "KVOInterface.h"

#define KVOIDruBrepFtrContract_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruBrepFtrContract, KVOBaseUnknown)
