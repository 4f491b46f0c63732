/*
 * Defines the identifier for querying an element or body for its cells' colours.
 */
#include "KVOIQXProperties.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIQXProperties, "{7CD43A65-44E8-497D-8C72-5F7E58052FDA}")
KVO_QUERYABLE(KVOIQXProperties)
