#pragma once
// Makes a new feature from this one. MfDuplicateFeature: a feature of the same late type, alias,
// attributes and properties, in the same container, without father (the caller places it). Null for a
// mode the feature does not offer.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

enum KVOMfFeaturizeMode { MfDuplicateFeature = 1 };

#define KVOIFeaturize_METHODS(M) M(KVOISpecObject_var, Featurize, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFeaturize, KVOBaseUnknown)
