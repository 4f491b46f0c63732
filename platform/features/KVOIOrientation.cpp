/*
 * Defines the identifier for querying a face for the volume it bounds.
 */
#include "KVOIOrientation.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIOrientation, "{EDEE57D9-C49D-4989-BC51-BEA2C1FE80E9}")
KVO_QUERYABLE(KVOIOrientation)
