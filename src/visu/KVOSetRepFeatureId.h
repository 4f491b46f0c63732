#pragma once
// Stamps a feature's rep with its persistent number, so that a rep read back from the part's cached
// graphic stream can be handed to the feature it was built for.
#include "KVOInterface.h"

class KVORep;

KVO_EXPORT void KVOSetRepFeatureId(KVOBaseUnknown* feature, KVORep* rep);
