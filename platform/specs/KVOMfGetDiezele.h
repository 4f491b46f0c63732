#pragma once
// The persistent element number of a feature in its container (0 for an object that is no feature),
// and the feature of a container with that number.
#include "KVOISpecObject.h"

unsigned KVOMfGetDiezele(KVOBaseUnknown* feature);
// Null when the container holds no feature with that number.
KVOISpecObject_var KVOSpecGetFeatureFromID(KVOBaseUnknown* container, unsigned id);
