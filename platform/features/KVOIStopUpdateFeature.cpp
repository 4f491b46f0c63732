/*
 * Defines the IID of KVOIStopUpdateFeature and makes the interface queryable.
 */
#include "KVOIStopUpdateFeature.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIStopUpdateFeature, "{6F1C2B9E-3D47-4E8A-9B05-2C7E81D4A613}")
KVO_QUERYABLE(KVOIStopUpdateFeature)
