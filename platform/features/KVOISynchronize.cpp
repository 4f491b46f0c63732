/*
 * Defines the IID of KVOISynchronize and makes the interface queryable.
 */
#include "KVOISynchronize.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISynchronize, "{8E41D0A6-2B7C-4F95-A3E8-1C6D9B20F574}")
KVO_QUERYABLE(KVOISynchronize)
