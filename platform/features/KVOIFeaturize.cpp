/*
 * Gives the interface that duplicates a feature its ID and query support.
 */
#include "KVOIFeaturize.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFeaturize, "{0B9DD440-1A64-4D6C-AA30-3CFDC20DB1CC}")
KVO_QUERYABLE(KVOIFeaturize)
