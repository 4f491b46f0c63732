/*
 * Defines the identifier that itself names the replace through pointing links.
 */
#include "KVOIPartReplaceInverse.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPartReplaceInverse, "{09A7CDCE-336F-41EE-90C0-8B5DF91E7885}")
KVO_QUERYABLE(KVOIPartReplaceInverse)
