#pragma once
// What a featurization must keep of the element it replaces.
#include "KVOInterface.h"

#define KVOIDruContract_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruContract, KVOBaseUnknown)
