/*
 * Defines the KVOIProductContext interface identifier and makes the interface available to
 * queries.
 */
#include "KVOIProductContext.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIProductContext, "{96F56CCC-8ECC-4ED5-B462-42F399553E2B}")
KVO_QUERYABLE(KVOIProductContext)
