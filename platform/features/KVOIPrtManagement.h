#pragma once
// Management of the part: making a feature current.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIPrtManagement_METHODS(M) M(HRESULT, SetCurrentFeature, (KVOISpecObject * feature), (feature), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtManagement, KVOBaseUnknown)
