#pragma once
// Removal of an object from its model; the object goes once the last reference is released.
#include "KVOInterface.h"

#define LifeCycleObject_METHODS(M) M(void, remove, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, LifeCycleObject, KVOBaseUnknown)
