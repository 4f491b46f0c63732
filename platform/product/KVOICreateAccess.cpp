/*
 * Defines the KVOICreateAccess interface identifier and makes the interface available to queries.
 */
#include "KVOICreateAccess.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICreateAccess, "{7E270434-A6D1-4213-A32F-3AD46F3F5CCE}")
KVO_QUERYABLE(KVOICreateAccess)
