/*
 * Holds the KVOILoadModeListener identifier and makes that interface queryable.
 */
#include "KVOILoadModeListener.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOILoadModeListener, "{5B8E21C4-7A3F-4D69-9E0B-C41F7263A8D5}")
KVO_QUERYABLE(KVOILoadModeListener)
