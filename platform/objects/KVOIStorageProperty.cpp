/*
 * Gives KVOIStorageProperty its identifier and makes the interface queryable.
 */
#include "KVOIStorageProperty.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIStorageProperty, "{8E17A4C5-2F93-4D0B-A6C8-51B3E09D7F6A}")
KVO_QUERYABLE(KVOIStorageProperty)
