#pragma once
// What other libraries implement to add their configurations to the part container's workshop; nothing here
// implements it.
#include "KVOIWorkbench.h"
#include "KVOInterface.h"

#define KVOIKVOPartWksConfiguration_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIKVOPartWksConfiguration, KVOIWorkbench)
