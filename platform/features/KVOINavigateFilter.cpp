/*
 * Defines the identifier for asking an object whether its navigation parent shows it.
 */
#include "KVOINavigateFilter.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOINavigateFilter, "{5F8A2C07-B4E1-4D93-9E6A-08C3B71D42F0}")
KVO_QUERYABLE(KVOINavigateFilter)
