#pragma once
// Marker: the result a user feature gives.
#include "KVOInterface.h"

#define KVOIUserResultPrivate_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUserResultPrivate, KVOBaseUnknown)
