/*
 * Defines the IID of KVOIUdfFeatureUser and makes the marker queryable.
 */
#include "KVOIUdfFeatureUser.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIUdfFeatureUser, "{B15B2F59-F29B-4C28-AD2C-D2A1934BB430}")
KVO_QUERYABLE(KVOIUdfFeatureUser)
