/*
 * Fixes the identifier of KVOIPathAccess and makes it queryable.
 */
#include "KVOIPathAccess.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPathAccess, "{80304AB5-05BF-4A32-97F6-FEC60D33B834}")
KVO_QUERYABLE(KVOIPathAccess)
