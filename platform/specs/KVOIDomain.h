#pragma once
// A scope of the update. The stand-in's model is one scope, so a given domain asks as no domain does.
#include "KVOInterface.h"

#define KVOIDomain_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDomain, KVOBaseUnknown)
