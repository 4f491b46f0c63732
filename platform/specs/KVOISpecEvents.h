#pragma once
// Events of a feature's life; the delete event is sent on the feature just before it leaves its model.
#include "KVOInterface.h"

#define KVOISpecEvents_METHODS(M) M(const char*, GetDeleteEvent, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecEvents, KVOBaseUnknown)
