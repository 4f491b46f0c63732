/*
 * Defines the identifier of KVOIWindowWithGraph and registers it for query by name.
 */
#include "KVOIWindowWithGraph.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWindowWithGraph, "{4F0C93E7-B2D1-4A86-9E57-18C3A6F0D9B2}")
KVO_QUERYABLE(KVOIWindowWithGraph)
