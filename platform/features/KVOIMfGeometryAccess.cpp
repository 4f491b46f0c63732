/*
 * Defines the identifier for querying a feature for its result's cells.
 */
#include "KVOIMfGeometryAccess.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfGeometryAccess, "{FD4CC58A-CDFE-4B46-89A1-002F70F7CDFE}")
KVO_QUERYABLE(KVOIMfGeometryAccess)
