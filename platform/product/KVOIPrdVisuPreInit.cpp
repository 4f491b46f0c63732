/*
 * Defines the KVOIPrdVisuPreInit interface identifier and makes the interface available to
 * queries.
 */
#include "KVOIPrdVisuPreInit.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrdVisuPreInit, "{A6A47768-1AD8-4223-83BB-0BF4166F802B}")
KVO_QUERYABLE(KVOIPrdVisuPreInit)
