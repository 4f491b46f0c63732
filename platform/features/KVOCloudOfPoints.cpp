/*
 * Defines the marker interface's identifier and makes the interface queryable.
 */
#include "KVOCloudOfPoints.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOCloudOfPoints, "{4A11252C-DA49-48CF-BB3D-499D53C59F51}")
KVO_QUERYABLE(KVOCloudOfPoints)
