#pragma once
// The base of a workshop's configuration interfaces, which other libraries implement; it asks for
// nothing of its own here.
#include "KVOIID.h"
#include "KVOInterface.h"

#define KVOIWorkbench_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWorkbench, KVOBaseUnknown)
