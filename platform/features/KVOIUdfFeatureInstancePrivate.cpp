/*
 * Defines the IID of KVOIUdfFeatureInstancePrivate and makes the interface queryable.
 */
#include "KVOIUdfFeatureInstancePrivate.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIUdfFeatureInstancePrivate, "{25EA3F48-21B7-4B88-ABF4-33C80CCF6473}")
KVO_QUERYABLE(KVOIUdfFeatureInstancePrivate)
