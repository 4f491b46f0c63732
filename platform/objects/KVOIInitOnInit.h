#pragma once
// Marker: a container class (named after the container it sits beside, as "KVOPrtCont_<name>") whose
// container <name> is to be read whenever that container is initialised.
#include "KVOInterface.h"

#define KVOIInitOnInit_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIInitOnInit, KVOBaseUnknown)
