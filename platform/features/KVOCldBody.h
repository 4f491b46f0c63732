#pragma once
// Marker: a cloud body.
#include "KVOInterface.h"

#define KVOCldBody_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOCldBody, KVOBaseUnknown)
