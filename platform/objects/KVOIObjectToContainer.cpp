/*
 * Defines KVOIObjectToContainer's interface identifier and makes it queryable.
 */
#include "KVOIObjectToContainer.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIObjectToContainer, "{9A7F3C15-2E64-4B0D-8C51-6F4E2A9B7D08}")
KVO_QUERYABLE(KVOIObjectToContainer)
