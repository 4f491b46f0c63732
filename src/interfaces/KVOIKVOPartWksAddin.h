#pragma once
// What other libraries implement to fill the part container's workshop; nothing here implements it.
#include "KVOIWorkbenchAddin.h"
#include "KVOInterface.h"

#define KVOIKVOPartWksAddin_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIKVOPartWksAddin, KVOIWorkbenchAddin)
