#pragma once
// What a part tells about its structure: the event its callback manager publishes when the bodies
// directly under it change.
#include "KVOCallbackManager.h"
#include "KVOInterface.h"

#define KVOIPartRequest_METHODS(M) M(KVOCallbackEvent, GetDirectBodiesChangeEvent, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartRequest, KVOBaseUnknown)
