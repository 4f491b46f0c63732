/*
 * Defines the identifier of KVOISlaveGeometry and makes the interface queryable.
 */
#include "KVOISlaveGeometry.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISlaveGeometry, "{74A2ABF7-E05A-432B-8F5C-42E4890C73C2}")
KVO_QUERYABLE(KVOISlaveGeometry)
