/*
 * Gives the interface for a reorder's two extra options its ID and query support.
 */
#include "KVOIDruReorderOperationPrivate.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruReorderOperationPrivate, "{8C4D2E6F-1A3B-4C5D-8E9F-0A1B2C3D4E5F}")
KVO_QUERYABLE(KVOIDruReorderOperationPrivate)
