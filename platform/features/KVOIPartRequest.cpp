/*
 * Defines the identifier for querying a part for its direct-bodies change event.
 */
#include "KVOIPartRequest.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPartRequest, "{6E1B2F40-3C9A-4D57-9B0E-52A7C4D18E63}")
KVO_QUERYABLE(KVOIPartRequest)
