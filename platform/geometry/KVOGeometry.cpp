/*
 * Defines the identifier of KVOGeometry and makes the interface queryable.
 */
#include "KVOGeometry.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOGeometry, "{3E620373-94B8-4DBB-9CA8-79F362A3D4A2}")
KVO_QUERYABLE(KVOGeometry)
