/*
 * Defines the ID for finding a part container's current and other axis systems.
 */
#include "KVOIMf3DAxisSystemManager.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMf3DAxisSystemManager, "{3B7E9C15-A24D-4F81-96E3-0C5D8A7F2B19}")
KVO_QUERYABLE(KVOIMf3DAxisSystemManager)
