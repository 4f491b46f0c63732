/*
 * Defines the identifier for the check and clean pair; Clean relies on Check's findings.
 */
#include "KVOIQXCheckAndCleanMultiVisu.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIQXCheckAndCleanMultiVisu, "{30C01E35-000B-4FA3-B9E2-20020F17C585}")
KVO_QUERYABLE(KVOIQXCheckAndCleanMultiVisu)
