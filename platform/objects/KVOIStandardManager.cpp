/*
 * Defines KVOIStandardManager's interface identifier and makes the interface queryable.
 */
#include "KVOIStandardManager.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIStandardManager, "{3C84E1F0-7A2D-4B69-B5E3-9F06D1A74C28}")
KVO_QUERYABLE(KVOIStandardManager)
