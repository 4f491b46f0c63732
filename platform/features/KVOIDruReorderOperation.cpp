/*
 * Gives the Start-to-End feature reordering interface its ID and query support.
 */
#include "KVOIDruReorderOperation.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruReorderOperation, "{3B9E7C21-5D4A-4F8B-9A26-C1E08D7F4A53}")
KVO_QUERYABLE(KVOIDruReorderOperation)
