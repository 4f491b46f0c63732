/*
 * Defines the interface ID for imports that can be repositioned, and registers its query.
 */
#include "KVOIDruPositioningSet.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruPositioningSet, "{D3AE62F6-52BD-44EC-9417-73B99B7729C1}")
KVO_QUERYABLE(KVOIDruPositioningSet)
