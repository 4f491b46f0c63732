#pragma once
// Marker: an instance of a user feature.
#include "KVOInterface.h"

#define KVOIUdfFeatureUser_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUdfFeatureUser, KVOBaseUnknown)
