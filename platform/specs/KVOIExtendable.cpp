/*
 * Gives KVOIExtendable its interface identifier and makes it queryable.
 */
#include "KVOIExtendable.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIExtendable, "{CB42D9E9-39F9-4240-87F5-53ECBCEDD3C9}")
KVO_QUERYABLE(KVOIExtendable)
