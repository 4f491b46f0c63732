/*
 * Defines the identifier that itself names the replace inside an aggregate; no methods follow.
 */
#include "KVOIPartReplaceAggregate.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPartReplaceAggregate, "{C51FB610-3E71-4E03-92FF-67138F01EEB3}")
KVO_QUERYABLE(KVOIPartReplaceAggregate)
