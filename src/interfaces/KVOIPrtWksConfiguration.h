#pragma once
// What other libraries implement to add their configurations to the part workshop; nothing here implements
// it.
#include "KVOIWorkbench.h"
#include "KVOInterface.h"

#define KVOIPrtWksConfiguration_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtWksConfiguration, KVOIWorkbench)
