/*
 * Defines KVOILinkableObject's identifier and marks the interface as queryable.
 */
#include "KVOILinkableObject.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOILinkableObject, "{8E5011C1-EE09-4CF9-9EEC-E1110C55F284}")
KVO_QUERYABLE(KVOILinkableObject)
