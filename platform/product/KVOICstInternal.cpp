/*
 * Defines the KVOICstInternal interface identifier and makes the interface available to queries.
 */
#include "KVOICstInternal.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICstInternal, "{493EFC9A-EA05-46E0-AF19-1CFDEBF0EB67}")
KVO_QUERYABLE(KVOICstInternal)
