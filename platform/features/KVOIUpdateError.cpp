/*
 * Defines the IID of KVOIUpdateError and makes the interface queryable.
 */
#include "KVOIUpdateError.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIUpdateError, "{8E1F0AA4-0F2B-40A4-9BF4-B9D170137775}")
KVO_QUERYABLE(KVOIUpdateError)
