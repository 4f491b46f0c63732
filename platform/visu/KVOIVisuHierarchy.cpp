/*
 * Defines the identifier of KVOIVisuHierarchy and marks the interface as queryable.
 */
#include "KVOIVisuHierarchy.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVisuHierarchy, "{327632D5-450A-4182-B78D-933FA5D38BEE}")
KVO_QUERYABLE(KVOIVisuHierarchy)
