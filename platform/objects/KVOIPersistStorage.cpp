/*
 * Defines the KVOIPersistStorage identifier and makes the interface queryable.
 */
#include "KVOIPersistStorage.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPersistStorage, "{9A3C5E71-2B8D-4F06-A1C4-E7D93B6F2058}")
KVO_QUERYABLE(KVOIPersistStorage)
