/*
 * Gives the per-object command test its identifier and its query by name.
 */
#include "KVOICmdAvailabilityMng.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICmdAvailabilityMng, "{EE0C6632-9CE0-47BB-92D6-F288403F9DE7}")
KVO_QUERYABLE(KVOICmdAvailabilityMng)
