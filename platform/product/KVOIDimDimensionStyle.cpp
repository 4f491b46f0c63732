/*
 * Defines the KVOIDimDimensionStyle interface identifier and makes the interface available to
 * queries.
 */
#include "KVOIDimDimensionStyle.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDimDimensionStyle, "{F2D48CE5-C66F-4E74-9C30-4C5E7C4454E7}")
KVO_QUERYABLE(KVOIDimDimensionStyle)
