/*
 * Defines the identifier for querying a shape feature for its main input.
 */
#include "KVOIShapeFeatureBody.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIShapeFeatureBody, "{96DF23A7-7C34-4A3B-9E30-2F4660DBFEEB}")
KVO_QUERYABLE(KVOIShapeFeatureBody)
