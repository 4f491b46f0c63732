/*
 * Identifier of the one-operation interface through which a constraint is told to resubscribe.
 */
#include "KVOICstSubscribe.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICstSubscribe, "{E79EAE9F-2D49-42C2-80C8-8EA5E0D90F95}")
KVO_QUERYABLE(KVOICstSubscribe)
