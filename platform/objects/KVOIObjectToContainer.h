#pragma once
// The specification container an object that is no feature of it stands for (a B-Rep object stands for
// its document's feature container), with one reference for the caller; null when none.
#include "KVOInterface.h"

class KVOIContainer;

#define KVOIObjectToContainer_METHODS(M) M(KVOIContainer*, GetContainer, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIObjectToContainer, KVOBaseUnknown)
