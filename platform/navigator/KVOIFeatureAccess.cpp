/*
 * Defines the identifier of KVOIFeatureAccess and makes it queryable by name.
 */
#include "KVOIFeatureAccess.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFeatureAccess, "{CE8C1E50-73E8-46E0-83FA-676A152C7CC9}")
KVO_QUERYABLE(KVOIFeatureAccess)
