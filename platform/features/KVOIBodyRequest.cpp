/*
 * Lets bodies and sets be asked for results through one shared interface.
 */
#include "KVOIBodyRequest.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIBodyRequest, "{B08221ED-4247-407A-9520-1F57D2E08D0A}")
KVO_QUERYABLE(KVOIBodyRequest)
