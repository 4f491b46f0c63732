/*
 * Gives KVOISpecEvents its interface identifier and makes it queryable.
 */
#include "KVOISpecEvents.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISpecEvents, "{9DB051B5-BAC8-4E4E-93E4-9E967420018D}")
KVO_QUERYABLE(KVOISpecEvents)
