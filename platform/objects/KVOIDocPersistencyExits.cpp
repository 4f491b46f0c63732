/*
 * Fixes KVOIDocPersistencyExits's identifier and makes the interface queryable.
 */
#include "KVOIDocPersistencyExits.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDocPersistencyExits, "{6E0B3A21-9C4D-4F7A-8E15-2B7D90C4A3F1}")
KVO_QUERYABLE(KVOIDocPersistencyExits)
